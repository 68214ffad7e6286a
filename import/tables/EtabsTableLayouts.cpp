/*
 * Holds the column layouts of the imported tables in one constant list and hands out either the
 * whole list or a single entry found by its key. A row set passes its class name, keeps a
 * reference to the entry it gets, and uses it for its query, its connect text and its field
 * exchange. Column order is part of the contract, because the row sets supply bare member
 * addresses in that same order. The list does not change once built, so references into it last as
 * long as the program's static data. An unknown key raises an exception instead of yielding a
 * default layout.
 */
#include "import/tables/EtabsTableLayouts.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace {

// Text columns load into CString members: in CStoryDataSet, Story and SimilarTo are Text while
// Height and Elevation are Single. The type belongs to the entry and not to the column name, so it
// has to be looked up for each table. StnLoc, for example, is Text in the pier and spandrel
// results but Single in the column and beam summaries. A name that sounds numeric proves nothing
// either: BaseShear and WeightUsed of the seismic entry are Text. Like the three constants after
// it, this name is local to this source file and serves to keep the column lists short.
const CTableColumnType Text = CTableColumnType::Text;
// Single columns load into float members, which hold about seven significant digits: near
// 12345.678 neighbouring values lie about 0.001 apart, so finer differences are lost on reading.
// Some whole-number columns are Single too, such as NumCorners and CardinalPoint; a float holds
// integers exactly up to 16777216, so small counts lose nothing. The type given here and the type
// of the member in the row class must change together, because the exchange receives the member's
// address and the two have to agree on what is stored there. MembThick, for instance, is Single
// here and float in CShellSectionPropertiesSet.
const CTableColumnType Single = CTableColumnType::Single;
// Long columns load into LONG members, which are 32-bit signed integers on Windows, in 64-bit
// programs as well, and so reach 2147483647 at most. They are used for counts and sort numbers
// such as NumPoints, NumCurves and SortID. Position matters as much as type: in
// CWallConnectivitySet, NumPoints is the second column and its LONG is the second address, with
// texts on both sides. Moving it in just one of the two lists would set a Long column against a
// CString and a Text column against the LONG.
const CTableColumnType Long = CTableColumnType::Long;
// Double is used by a single column, max_v2 of CBeamDesignForcesSet, so that one value needs a
// double to receive it. Its entry is flagged as not listing the table's own columns, and the table
// "Beam Design Forces" has a second entry, at the end of the list, that is flagged the other way.
// That second entry has ten columns, among them V2 as Single, and no max_v2. The two therefore
// cannot stand in for each other: one describes three result columns, the other the columns of the
// table itself. CStoryNameSet is the other entry with the flag off.
const CTableColumnType Double = CTableColumnType::Double;

// Row class, table, whether the columns are the table's own, the fixed default connect text,
// then the columns in reading order with the type each is read in.
const std::vector<CTableLayout> kLayouts = {
    {"CControlParametersSet", "Control Parameters", true, "",
     {
        {"ProgramName", Text}, {"Version", Text}, {"CurrUnits", Text}, {"MergeTol", Single}, {"UxDOF", Text},
        {"UyDOF", Text}, {"UzDOF", Text}, {"RxDOF", Text}, {"RyDOF", Text}, {"RzDOF", Text}
     }},
    {"CStoryDataSet", "Story Data", true, "ODBC;DSN=ETABS_DNS",
     {
        {"Story", Text}, {"Height", Single}, {"Elevation", Single}, {"SimilarTo", Text}
     }},
    {"CCoordinateSystemsSet", "Coordinate Systems", true, "",
     {
        {"BubbleSize", Single}, {"Rotation", Single}, {"SysName", Text}, {"SysType", Text}, {"X", Single},
        {"Y", Single}
     }},
    {"CGridLinesSet", "Grid Lines", true, ".mdb",
     {
        {"SysName", Text}, {"GridDir", Text}, {"GridID", Text}, {"GridCoord", Single}, {"GridType", Text},
        {"GridColor", Text}, {"GridHide", Text}, {"BubbleLoc", Text}, {"SortID", Long}
     }},
    {"CGeneralGridsSet", "General Grids", true, "",
     {
        {"SysName", Text}, {"GridID", Text}, {"LineType", Text}, {"X1", Single}, {"Y1", Single}, {"X2", Single},
        {"Y2", Single}, {"GridType", Text}, {"GridColor", Text}, {"GridHide", Text}, {"BubbleSize", Single},
        {"BubbleLoc", Text}
     }},
    {"CMaterialPropertiesSet", "Material Properties", true, "ODBC;DSN=ETABS_DNS",
     {
        {"Material", Text}, {"Type", Text}, {"Mass", Single}, {"Weight", Single}, {"Dir", Text}, {"Plane", Text},
        {"E", Single}, {"Poisson", Single}, {"ThermCoeff", Single}, {"G", Single}, {"DesignType", Text},
        {"SteelFy", Single}, {"SteelFu", Single}, {"SteelCost", Single}, {"ConcFc", Single}, {"RebarFy", Single},
        {"RebarFys", Single}, {"LtWtConc", Text}, {"LtWtFact", Single}
     }},
    {"CFrameSectionPropertiesSet", "Frame Section Properties", true, "ODBC;DSN=ETABS_DNS",
     {
        {"SectionName", Text}, {"Material", Text}, {"FromFile", Text}, {"FileName", Text}, {"SectInFile", Text},
        {"Shape", Text}, {"Depth", Single}, {"WidthTop", Single}, {"ThickTop", Single}, {"WebThick", Single},
        {"WidthBot", Single}, {"ThickBot", Single}, {"Area", Single}, {"TorsionConst", Single}, {"I33", Single},
        {"I22", Single}, {"A2", Single}, {"A3", Single}, {"S33", Single}, {"S22", Single}, {"Z33", Single},
        {"Z22", Single}, {"R33", Single}, {"R22", Single}, {"TotalWt", Single}, {"TotalMass", Single},
        {"ConcCol", Text}, {"ConcBeam", Text}, {"AMOD", Single}, {"A2MOD", Single}, {"A3MOD", Single},
        {"JMOD", Single}, {"I2MOD", Single}, {"I3MOD", Single}, {"MMOD", Single}, {"WMOD", Single}
     }},
    {"CConcreteBeamPropertiesSet", "Concrete Beam Properties", true, "",
     {
        {"TopCover", Single}, {"BotCover", Single}, {"TopLeftArea", Single}, {"TopRightArea", Single},
        {"BotLeftArea", Single}, {"BotRightArea", Single}
     }},
    {"CConcreteColumnPropertiesSet", "Concrete Column Properties", true, "",
     {
        {"ReinfConfig", Text}, {"LatReinf", Text}, {"Cover", Single}, {"NumBars3Dir", Long}, {"NumBars2Dir", Long},
        {"NumBarsCirc", Long}, {"CornerBarSize", Text}, {"BarSize", Text}, {"ReinfType", Text}
     }},
    {"CShellSectionPropertiesSet", "Shell Section Properties", true, "ODBC;DSN=ETABS_DNS",
     {
        {"Section", Text}, {"Material", Text}, {"Type", Text}, {"OneWay", Text}, {"MembThick", Single},
        {"BendThick", Single}, {"TotalWt", Single}, {"TotalMass", Single}, {"F11MOD", Single}, {"F22MOD", Single},
        {"F12MOD", Single}, {"M11MOD", Single}, {"M22MOD", Single}, {"M12MOD", Single}, {"V13MOD", Single},
        {"V23MOD", Single}, {"MMOD", Single}, {"WMOD", Single}
     }},
    {"CBeamConnectivitySet", "Beam Connectivity Data", true, "ODBC;DSN=",
     {
        {"Beam", Text}, {"IEndPt", Text}, {"JEndPt", Text}
     }},
    {"CColumnBraceConnectivitySet", "Column Connectivity Data", true, "ODBC;DSN=ETABS_DNS",
     {
        {"Column", Text}, {"IEndPt", Text}, {"JEndPt", Text}, {"IEndStory", Text}
     }},
    {"CColumnBraceConnectivitySet:Brace", "Brace Connectivity Data", true, "ODBC;DSN=ETABS_DNS",
     {
        {"Brace", Text}, {"IEndPt", Text}, {"JEndPt", Text}, {"IEndStory", Text}
     }},
    {"CWallConnectivitySet", "Wall Connectivity Data", true, "ODBC;DSN=ETABS_DNS",
     {
        {"Wall", Text}, {"NumPoints", Long}, {"Point1", Text}, {"Point2", Text}, {"Point3", Text}, {"Point4", Text},
        {"Pt1Story", Text}, {"Pt2Story", Text}, {"Pt3Story", Text}, {"Pt4Story", Text}
     }},
    {"CFrameReleaseAssignmentsSet", "Frame Release Assignments", true, "",
     {
        {"Line", Text}, {"LineType", Text}, {"M2", Text}, {"M3", Text}, {"P", Text}, {"Story", Text}, {"T", Text},
        {"V2", Text}, {"V3", Text}
     }},
    {"CFrameAssignmentsSummarySet", "Frame Assignments Summary", true, "ODBC;DSN=ETABS_DNS",
     {
        {"Story", Text}, {"Line", Text}, {"AnalysisSect", Text}, {"AutoMesh", Text}, {"AutoSelect", Text},
        {"AxisAngle", Single}, {"DesignSect", Text}, {"Length", Single}, {"LineType", Text}, {"Springs", Text},
        {"TCLimits", Text}, {"TempLoads", Text}, {"UserOffsets", Text}, {"DistLoads", Text}, {"Hinges", Text},
        {"Link", Text}, {"MassPerLen", Single}, {"MaxStaSpcg", Single}, {"MinNumSta", Long}, {"Pier", Text},
        {"PointLoads", Text}, {"PropMods", Text}, {"Releases", Text}, {"Spandrel", Text}
     }},
    {"CAreaAssignmentsSummarySet", "Area Assignments Summary", true, "ODBC;DSN=ETABS_DNS",
     {
        {"Area", Text}, {"AreaType", Text}, {"AxisAngle", Single}, {"CentroidX", Single}, {"CentroidY", Single},
        {"CentroidZ", Single}, {"Diaphragm", Text}, {"MassPerArea", Single}, {"MeshOption", Text},
        {"NumCorners", Single}, {"ObjectArea", Single}, {"Perimeter", Single}, {"Pier", Text},
        {"PolarInertia", Single}, {"Section", Text}, {"SectionType", Text}, {"Spandrel", Text}, {"SpandStory", Text},
        {"Springs", Text}, {"StiffMod", Text}, {"Story", Text}, {"TempLoad", Text}, {"UnifLoad", Text},
        {"WindPress", Text}
     }},
    {"CWallAssignsSet", "Wall/Slab/Deck/Opening Assigns", true, "ODBC;DSN=ETABS_DNS",
     {
        {"Story", Text}, {"Area", Text}, {"AreaType", Text}, {"SectionType", Text}, {"Section", Text}
     }},
    {"CSpandrelSectionPropertiesSet", "Spandrel Section Properties", true, "",
     {
        {"Story", Text}, {"Spandrel", Text}, {"NumAreaObj", Long}, {"NumLineObj", Long}, {"Length", Single},
        {"DepthLeft", Single}, {"ThickLeft", Single}, {"DepthRight", Single}, {"ThickRight", Single},
        {"Material", Text}, {"CGLeftX", Single}, {"CGLeftY", Single}, {"CGLeftZ", Single}, {"CGRightX", Single},
        {"CGRightY", Single}, {"CGRightZ", Single}
     }},
    {"CFrameAutoMeshSet", "Frame Auto Mesh", true, "ODBC;DSN=",
     {
        {"Story", Text}, {"Line", Text}, {"LineType", Text}, {"AutoMesh", Text}
     }},
    {"CFrameLocalAxesSet", "Frame Local Axes", true, "ODBC;DSN=",
     {
        {"Story", Text}, {"Line", Text}, {"LineType", Text}, {"Angle", Single}
     }},
    {"CFrameDistributedLoadsSet", "Frame Distributed Loads", true, "ODBC;DSN=",
     {
        {"Case", Text}, {"Story", Text}, {"Line", Text}, {"Type", Text}, {"Direction", Text}, {"RelDistA", Single},
        {"RelDistB", Single}, {"AbsDistA", Single}, {"AbsDistB", Single}, {"LoadPerLenA", Single},
        {"LoadPerLenB", Single}
     }},
    {"CFramePointLoadsSet", "Frame Point Loads", true, "ODBC;DSN=",
     {
        {"Case", Text}, {"Story", Text}, {"Line", Text}, {"Type", Text}, {"Direction", Text}, {"RelDist", Single},
        {"AbsDist", Single}, {"Load", Single}
     }},
    {"CLoadCombinationsSet", "Load Combinations", true, "ODBC;DSN=",
     {
        {"Case", Text}, {"Type", Text}, {"Combo", Text}, {"CaseType", Text}
     }},
    {"CJointsSet", "Objects and Elements - Joints", true, "",
     {
        {"JointElem", Text}, {"JointObject", Text}, {"Story", Text}, {"GlobalX", Single}, {"GlobalY", Single},
        {"GlobalZ", Single}
     }},
    {"CStoryNameSet", "", false, "ODBC;DSN=",
     {
        {"Story", Text}, {"Name", Text}
     }},
    {"CShearWallPreferencesSet", "Preferences - Shear Wall Design - Chinese 2002", true, "",
     {
        {"ImpFactor", Single}, {"SeisGrade", Text}, {"VDRebarRatio", Single}, {"VDBarSize", Text},
        {"IP-Max", Single}, {"IP-Min", Single}, {"EdMbPT-Max", Single}, {"EdMbPC-Max", Single},
        {"RebarAUnits", Text}, {"RebarA/LUnits", Text}, {"THDesign", Text}, {"NumCurves", Long}, {"NumPoints", Long},
        {"minEcc", Text}, {"UFLimit", Single}
     }},
    {"CPierOverwritesSet", "Pier Overwrites - Chinese 2002", true, "",
     {
        {"BotStrWall?", Text}, {"CompliShrWall?", Text}, {"DB1LeftBot", Single}, {"DB1LeftTop", Single},
        {"DB1RtBot", Single}, {"DB1RtTop", Single}, {"DB2LeftBot", Single}, {"DB2LeftTop", Single},
        {"DB2RtBot", Single}, {"DB2RtTop", Single}, {"Design/Check", Text}, {"DsgnActive", Text}, {"MMF", Single},
        {"MZRBarLayers", Text}, {"MZVertRBarFy", Single}, {"MZVertRBarSize", Text}, {"MZVertRBarSpcng", Single},
        {"PierLbl", Text}, {"PierSecBot", Text}, {"PierSecTop", Text}, {"PierSecType", Text}, {"SeisGrade", Text},
        {"ShortLimbWall?", Text}, {"SMF", Single}, {"Story", Text}
     }},
    {"CSpandrelOverwritesSet", "Spandrel Overwrites - Chinese 2002", true, "",
     {
        {"Story", Text}, {"SpandLbl", Text}, {"DsgnActive", Text}, {"SeisGrade", Text}, {"SMF", Single},
        {"Length", Single}, {"ThkLeft", Single}, {"DepthLeft", Single}, {"ThkRt", Single}, {"DepthRt", Single},
        {"CovBotLeft", Single}, {"CovBotRt", Single}, {"CovTopLeft", Single}, {"CovTopRt", Single}
     }},
    {"CFrameDesignOverwritesOldSet", "Overwrites - Concrete Frame Design - Chinese 2002", true, "",
     {
        {"AFMF", Single}, {"BmGravFact", Single}, {"ColLoc", Text}, {"CornerCol", Text}, {"DesignSec", Text},
        {"DualSMF", Single}, {"Line", Text}, {"LineType", Text}, {"MMF", Single}, {"SDGrade", Text}, {"SMF", Single},
        {"Story", Text}, {"TorsCover", Single}, {"TorsMod", Single}, {"TorsZeta", Single}, {"TransObj", Text},
        {"XKMajor", Single}, {"XKMinor", Single}, {"XLMajor", Single}, {"XLMinor", Single}
     }},
    {"CFrameDesignOverwritesSet", "Overwrites - Concrete Frame Design - Chinese 2002", true, "",
     {
        {"Story", Text}, {"Line", Text}, {"LineType", Text}, {"DesignSec", Text}, {"SDGrade", Text},
        {"DualSMF", Single}, {"MMF", Single}, {"SMF", Single}, {"AFMF", Single}, {"ColLoc", Text},
        {"TransObj", Text}, {"CornerCol", Text}, {"BmGravFact", Single}, {"LMajor", Single}, {"LMinor", Single},
        {"KMajor", Single}, {"KMinor", Single}, {"KMajorGrav", Single}, {"KMinorGrav", Single},
        {"TorsionMF", Single}, {"TorsZeta", Single}, {"TorsCover", Single}
     }},
    {"CAutoSeismicSet", "Auto Seismic Chinese 2002", true, "",
     {
        {"Case", Text}, {"Dir", Text}, {"EccRatio", Single}, {"EccOverrides", Text}, {"PeriodCalc", Text},
        {"UserT1", Single}, {"TopStory", Text}, {"BotStory", Text}, {"AlphaMax", Single}, {"DampRatio", Single},
        {"Tg", Single}, {"SI", Text}, {"PTDF", Single}, {"ENHANCEFAC", Single}, {"TUsed", Text},
        {"WeightUsed", Text}, {"BaseShear", Text}, {"FtUsed", Text}
     }},
    {"CRSFunctionSet", "RS Function Chinese 2002", true, "",
     {
        {"Alpha", Single}, {"AlphaMax", Single}, {"DampRatio", Single}, {"Name", Text}, {"Period", Single},
        {"PTDF", Single}, {"SI", Text}, {"SortID", Long}, {"Tg", Single}
     }},
    {"CColumnSummarySet", "Concrete Design 1 - Column Summary Data - Chinese2002", true, "",
     {
        {"As", Single}, {"AsMin", Single}, {"ColLine", Text}, {"DesignOpt", Text}, {"ErrMsg", Text},
        {"LambdaMajor", Single}, {"LambdaMinor", Single}, {"N/fc*A", Single}, {"N/fc*AMsg", Text},
        {"PMMCombo", Text}, {"PMMRatio", Single}, {"rhoVMajor", Single}, {"rhoVMinor", Single}, {"SecID", Text},
        {"Status", Text}, {"StnLoc", Single}, {"Story", Text}, {"VMajCombo", Text}, {"VMajRebar", Single},
        {"VMinCombo", Text}, {"VMinRebar", Single}, {"WarnMsg", Text}, {"CornerRebarAs", Single},
        {"MidRebarAs", Single}
     }},
    {"CBeamSummarySet", "Concrete Design 2 - Beam Summary Data - Chinese2002", true, "",
     {
        {"AsBot", Single}, {"AsBotCombo", Text}, {"AsMinBot", Single}, {"AsMinTop", Single}, {"AsTop", Single},
        {"AsTopCombo", Text}, {"BayID", Text}, {"ErrMsg", Text}, {"Lambda", Single}, {"rhoV", Single},
        {"SecID", Text}, {"Status", Text}, {"StnLoc", Single}, {"Story", Text}, {"TLngRebar", Single},
        {"TLngCombo", Text}, {"TTrnCombo", Text}, {"TTrnRebar", Single}, {"VCombo", Text}, {"VRebar", Single},
        {"WarnMsg", Text}
     }},
    {"CBeamDesignForcesSet", "Beam Design Forces", false, "ODBC;DSN=",
     {
        {"Beam", Text}, {"Story", Text}, {"max_v2", Double}
     }},
    {"CColumnForcesSet", "Column Forces", true, "MODEL.mdb",
     {
        {"Story", Text}, {"Column", Text}, {"Load", Text}, {"Loc", Single}, {"P", Single}, {"V2", Single},
        {"V3", Single}, {"T", Single}, {"M2", Single}, {"M3", Single}
     }},
    {"CSymmReinfPierDataSet", "Shearwalls - UM/HC Symm Reinf Pier Data - Chinese 2002", true, "",
     {
        {"Story", Text}, {"PierLbl", Text}, {"LegLbl", Text}, {"StnLoc", Text}, {"LegX1", Single}, {"LegY1", Single},
        {"LegX2", Single}, {"LegY2", Single}, {"EdgeMembLeft", Single}, {"EdgeMembRt", Single}, {"AsLeft", Single},
        {"AsRt", Single}, {"AvShear", Single}, {"Rho_vLeft", Single}, {"Rho_vRt", Single}, {"ShrZoneLeft", Single},
        {"ShrZoneRt", Single}, {"Message", Text}
     }},
    {"CSpandrelFlexureDataSet", "Shearwalls - Spandrel Flexure Data - Chinese 2002", true, "",
     {
        {"Story", Text}, {"SpandLbl", Text}, {"StnLoc", Text}, {"TopSteel", Single}, {"TopStlRatio", Single},
        {"TopStlCombo", Text}, {"MuTop", Single}, {"BotSteel", Single}, {"BotStlRatio", Single},
        {"BotStlCombo", Text}, {"MuBot", Single}, {"Message", Text}
     }},
    {"CSpandrelShearDataSet", "Shearwalls - Spandrel Shear Data - Chinese 2002", true, "",
     {
        {"Story", Text}, {"SpandLbl", Text}, {"StnLoc", Text}, {"AVert", Single}, {"AHorz", Single},
        {"ShearCombo", Text}, {"Vu", Single}, {"CapVc", Single}, {"CapVs", Single}, {"CapVn", Single},
        {"Message", Text}
     }},
    {"CSupportReactionsSet", "Support Reactions", true, "ODBC;DSN=",
     {
        {"Story", Text}, {"Point", Text}, {"Load", Text}, {"FX", Single}, {"FY", Single}, {"FZ", Single},
        {"MX", Single}, {"MY", Single}, {"MZ", Single}
     }},
    {"CStaticLoadCasesSet", "Static Load Cases", true, "ODBC;DSN=",
     {
        {"Case", Text}, {"Type", Text}
     }},
    {"CPointCoordinatesSet", "Point Coordinates", true, "ODBC;DSN=",
     {
        {"Point", Text}, {"X", Single}, {"Y", Single}, {"DZBelow", Single}
     }},
    {"CStoryElevationSet", "Story Data", true, "ODBC;DSN=",
     {
        {"Story", Text}, {"Elevation", Single}
     }},
    {"CFrameOffsetAssignmentsSet", "Frame Offset Assignments", true, "",
     {
        {"Story", Text}, {"Line", Text}, {"LineType", Text}, {"AlongLength", Text}, {"LengthI", Single},
        {"LengthJ", Single}, {"RZFactor", Single}, {"CardinalPoint", Single}, {"JtOffCSys", Text},
        {"JtOffsetXI", Single}, {"JtOffsetYI", Single}, {"JtOffsetZI", Single}, {"JtOffsetXJ", Single},
        {"JtOffsetYJ", Single}, {"JtOffsetZJ", Single}, {"Mirror2", Text}, {"TransStiff", Text}
     }},
    {"CFrameSectionAssignmentsSet", "Frame Section Assignments", true, "",
     {
        {"Story", Text}, {"Line", Text}, {"LineType", Text}, {"SectionType", Text}, {"AutoSelect", Text},
        {"AnalysisSect", Text}, {"DesignProc", Text}, {"DesignSect", Text}
     }},
    {"CGeneralStructuralInfoSet", "Preferences - General Structural Information", true, "",
     {
        {"Item", Text}, {"Data", Text}
     }},
    {"", "Beam Design Forces", true, "",
     {
        {"Story", Text}, {"Beam", Text}, {"Load", Text}, {"Loc", Single}, {"P", Single}, {"V2", Single},
        {"V3", Single}, {"T", Single}, {"M2", Single}, {"M3", Single}
     }},
};

}  // namespace

// Returns the list itself, not a copy, in the order in which it is written above. A caller that
// walks it must not take the table name as a unique key: "Story Data" appears for CStoryDataSet
// with four columns and again for CStoryElevationSet with two, and the concrete frame overwrites
// appear with 20 columns and again with 22. The list is filled by code that runs at start-up, so a
// static initializer in another source file cannot count on finding it ready. Calls made from main
// onwards can.
const std::vector<CTableLayout>& EtabsTableLayouts() { return kLayouts; }

// Finds the entry by comparing the key with each one from the top, so the cost grows with the
// position, and callers that need the entry often keep the reference, as the row sets do in a
// local static. The first match wins, which means that a second entry under the same key would
// never be reached; a class with two tables needs two keys. Columns and braces show this:
// "CColumnBraceConnectivitySet" gives the column table and "CColumnBraceConnectivitySet:Brace" the
// brace table. The key must be a valid, zero-terminated string, since strcmp does not accept null.
const CTableLayout& EtabsTableLayout(const char* rowClass)
{
    // The loop variable has to be a reference: with a copy, the return statement would hand out a
    // reference to a local object that is gone when the function ends. strcmp compares characters,
    // whereas == between two character pointers would compare addresses, and equal literals in
    // different source files need not share one. The match is exact and case-sensitive, and a
    // prefix is not enough. For "CStoryDataSet" the first entry, "CControlParametersSet", fails,
    // the second one matches, and the loop ends there.
    for (const CTableLayout& layout : kLayouts)
        if (std::strcmp(layout.rowClass, rowClass) == 0) return layout;
    // Reached when no key matched, for example after a class was renamed without its entry. A key
    // "CFooSet" gives the message "no table layout for CFooSet"; the first part must be a
    // std::string, because two character pointers cannot be added. For a row set the error does
    // not appear at construction, since the constructors do not ask for the layout. It appears at
    // the first call of GetDefaultSQL, DoFieldExchange or GetDefaultConnect, and again at each
    // later one, because a local static whose initialization throws is tried anew.
    throw std::logic_error(std::string("no table layout for ") + rowClass);
}
