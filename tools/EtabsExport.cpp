#include "tools/EtabsExport.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

// ETABS 9.7.4 in kN and m: a version that every rule of the import accepts, with unit conversion.
const char* const kVersion = "9.7.4";
const char* const kUnits = "KN-M";
const double kMergeTolerance = 0.001;  // m

struct RectSection
{
    const char* name;
    double width, depth;  // m
    bool column;
};

// Columns, main beams and secondary beams of an office frame of up to about twelve stories.
const RectSection kSections[] = {
    {"C600X600", 0.6, 0.6, true},
    {"B300X650", 0.3, 0.65, false},
    {"B250X500", 0.25, 0.5, false},
};

void ControlParameters(const BuildingPlan&, ExportDatabase& db)
{
    db.Table("Control Parameters")
        .Row({{"ProgramName", "ETABS"}, {"Version", kVersion}, {"CurrUnits", kUnits}, {"MergeTol", kMergeTolerance},
              {"UxDOF", "Yes"}, {"UyDOF", "Yes"}, {"UzDOF", "Yes"}, {"RxDOF", "Yes"}, {"RyDOF", "Yes"},
              {"RzDOF", "Yes"}});
}

void StoryData(const BuildingPlan& plan, ExportDatabase& db)
{
    ExportTable& table = db.Table("Story Data");
    for (const PlanStory& story : plan.Stories())
        table.Row({{"Story", story.name}, {"Height", story.height}, {"Elevation", story.elevation},
                   {"SimilarTo", story.similarTo}});
}

void MaterialProperties(const BuildingPlan&, ExportDatabase& db)
{
    // C30 concrete with HRB400 bars, and Q345 steel; strengths are design values in kN/m2.
    db.Table("Material Properties")
        .Row({{"Material", "C30"}, {"Type", "Iso"}, {"Mass", 2.5493}, {"Weight", 25.0}, {"E", 3.0e7},
              {"Poisson", 0.2}, {"ThermCoeff", 1.0e-5}, {"G", 1.25e7}, {"DesignType", "Concrete"},
              {"ConcFc", 14300.0}, {"RebarFy", 360000.0}, {"RebarFys", 270000.0}, {"LtWtConc", "No"},
              {"LtWtFact", 1.0}})
        .Row({{"Material", "STEEL"}, {"Type", "Iso"}, {"Mass", 7.8271}, {"Weight", 76.8195}, {"E", 2.06e8},
              {"Poisson", 0.3}, {"ThermCoeff", 1.17e-5}, {"G", 7.923e7}, {"DesignType", "Steel"},
              {"SteelFy", 345000.0}, {"SteelFu", 470000.0}, {"SteelCost", 2.71e4}, {"LtWtConc", "No"},
              {"LtWtFact", 1.0}});
}

void FrameSectionProperties(const BuildingPlan&, ExportDatabase& db)
{
    ExportTable& table = db.Table("Frame Section Properties");
    for (const RectSection& s : kSections) {
        double b = s.width, h = s.depth, area = b * h;
        double i33 = b * h * h * h / 12.0, i22 = h * b * b * b / 12.0;
        double shorter = std::min(b, h), longer = std::max(b, h);
        double torsion = shorter * shorter * shorter * longer * (1.0 / 3.0 - 0.21 * shorter / longer);
        table.Row({{"SectionName", s.name}, {"Material", "C30"}, {"FromFile", "No"}, {"Shape", "Rectangular"},
                   {"Depth", h}, {"WidthTop", b}, {"Area", area}, {"TorsionConst", torsion}, {"I33", i33},
                   {"I22", i22}, {"A2", area * 5.0 / 6.0}, {"A3", area * 5.0 / 6.0}, {"S33", b * h * h / 6.0},
                   {"S22", h * b * b / 6.0}, {"Z33", b * h * h / 4.0}, {"Z22", h * b * b / 4.0},
                   {"R33", std::sqrt(i33 / area)}, {"R22", std::sqrt(i22 / area)},
                   {"ConcCol", s.column ? "Yes" : "No"}, {"ConcBeam", s.column ? "No" : "Yes"}, {"AMOD", 1.0},
                   {"A2MOD", 1.0}, {"A3MOD", 1.0}, {"JMOD", 1.0}, {"I2MOD", 1.0}, {"I3MOD", 1.0}, {"MMOD", 1.0},
                   {"WMOD", 1.0}});
    }
}

void PointCoordinates(const BuildingPlan& plan, ExportDatabase& db)
{
    ExportTable& table = db.Table("Point Coordinates");
    for (const PlanPoint& point : plan.Points())
        table.Row({{"Point", point.label}, {"X", point.x}, {"Y", point.y}, {"DZBelow", 0.0}});
}

void StaticLoadCases(const BuildingPlan&, ExportDatabase& db)
{
    ExportTable& table = db.Table("Static Load Cases");
    for (const BuildingPlan::LoadCase& c : BuildingPlan::LoadCases())
        table.Row({{"Case", c.name}, {"Type", c.type}});
}

void LoadCombinations(const BuildingPlan&, ExportDatabase& db)
{
    ExportTable& table = db.Table("Load Combinations");
    const auto& cases = BuildingPlan::LoadCases();
    for (const BuildingPlan::Combination& k : BuildingPlan::Combinations())
        for (size_t c = 0; c < cases.size(); ++c)
            if (k.factors[c] != 0.0)
                table.Row({{"Combo", k.name}, {"Case", cases[c].name}, {"Type", "ADD"}, {"CaseType", "Static"}});
    for (const BuildingPlan::Combination& k : BuildingPlan::Combinations())
        table.Row({{"Combo", BuildingPlan::EnvelopeName()}, {"Case", k.name}, {"Type", "ENVE"},
                   {"CaseType", "Combo"}});
}

void ReactionRow(ExportTable& table, const std::string& story, const std::string& point, const std::string& load,
                 const Reaction& r)
{
    table.Row({{"Story", story}, {"Point", point}, {"Load", load}, {"FX", r.fx}, {"FY", r.fy}, {"FZ", r.fz},
               {"MX", r.mx}, {"MY", r.my}, {"MZ", r.mz}});
}

Reaction Envelope(const BuildingPlan& plan, size_t p, bool max)
{
    Reaction e = plan.CombinationReaction(p, 0);
    double* fields[] = {&e.fx, &e.fy, &e.fz, &e.mx, &e.my, &e.mz};
    for (size_t k = 1; k < BuildingPlan::Combinations().size(); ++k) {
        Reaction r = plan.CombinationReaction(p, k);
        const double values[] = {r.fx, r.fy, r.fz, r.mx, r.my, r.mz};
        for (int i = 0; i < 6; ++i) *fields[i] = max ? std::max(*fields[i], values[i]) : std::min(*fields[i], values[i]);
    }
    return e;
}

// Per support point and load: the cases, the combinations and the envelope's two rows; then, as ETABS
// adds them, the sums of each load over all supports.
void SupportReactions(const BuildingPlan& plan, ExportDatabase& db)
{
    ExportTable& table = db.Table("Support Reactions");
    const auto& cases = BuildingPlan::LoadCases();
    const auto& combinations = BuildingPlan::Combinations();
    std::string envelope = BuildingPlan::EnvelopeName();
    for (size_t p = 0; p < plan.Points().size(); ++p) {
        const std::string& label = plan.Points()[p].label;
        for (size_t c = 0; c < cases.size(); ++c) ReactionRow(table, "BASE", label, cases[c].name, plan.CaseReaction(p, c));
        for (size_t k = 0; k < combinations.size(); ++k)
            ReactionRow(table, "BASE", label, combinations[k].name, plan.CombinationReaction(p, k));
        ReactionRow(table, "BASE", label, envelope + " MAX", Envelope(plan, p, true));
        ReactionRow(table, "BASE", label, envelope + " MIN", Envelope(plan, p, false));
    }
    for (size_t c = 0; c < cases.size(); ++c) {
        Reaction sum{0, 0, 0, 0, 0, 0};
        for (size_t p = 0; p < plan.Points().size(); ++p) {
            Reaction r = plan.CaseReaction(p, c);
            sum = {sum.fx + r.fx, sum.fy + r.fy, sum.fz + r.fz, sum.mx + r.mx, sum.my + r.my, sum.mz + r.mz};
        }
        ReactionRow(table, "Summation", "", cases[c].name, sum);
    }
}

// One joint element per plan point and story level, numbered as ETABS numbers its analysis joints.
void Joints(const BuildingPlan& plan, ExportDatabase& db)
{
    ExportTable& table = db.Table("Objects and Elements - Joints");
    int element = 0;
    for (const PlanStory& story : plan.Stories())
        for (const PlanPoint& point : plan.Points())
            table.Row({{"JointElem", std::to_string(++element)}, {"JointObject", point.label}, {"Story", story.name},
                       {"GlobalX", point.x}, {"GlobalY", point.y}, {"GlobalZ", story.elevation}});
}

// The core's wall section; a frame without a core has no shells.
void ShellSectionProperties(const BuildingPlan& plan, ExportDatabase& db)
{
    if (plan.Walls().empty()) return;
    double t = BuildingPlan::WallThickness();
    db.Table("Shell Section Properties")
        .Row({{"Section", "WALL250"}, {"Material", "C30"}, {"Type", "Shell"}, {"OneWay", "No"}, {"MembThick", t},
              {"BendThick", t}, {"TotalWt", 0.0}, {"TotalMass", 0.0}, {"F11MOD", 1.0}, {"F22MOD", 1.0},
              {"F12MOD", 1.0}, {"M11MOD", 1.0}, {"M22MOD", 1.0}, {"M12MOD", 1.0}, {"V13MOD", 1.0},
              {"V23MOD", 1.0}, {"MMOD", 1.0}, {"WMOD", 1.0}});
}

// Each panel from its two points at the story's floor above ("Same") down to the story below.
void WallConnectivityData(const BuildingPlan& plan, ExportDatabase& db)
{
    if (plan.Walls().empty()) return;
    ExportTable& table = db.Table("Wall Connectivity Data");
    for (const PlanWall& wall : plan.Walls()) {
        const std::string& a = plan.Points()[wall.from].label;
        const std::string& b = plan.Points()[wall.to].label;
        table.Row({{"Wall", wall.label}, {"NumPoints", 4}, {"Point1", a}, {"Point2", b}, {"Point3", b},
                   {"Point4", a}, {"Pt1Story", "Same"}, {"Pt2Story", "Same"}, {"Pt3Story", "Below"},
                   {"Pt4Story", "Below"}});
    }
}

void GeneralStructuralInformation(const BuildingPlan&, ExportDatabase& db)
{
    db.Table("Preferences - General Structural Information")
        .Row({{"Item", "Ground Story"}, {"Data", "STORY1"}})
        .Row({{"Item", "Transfer Story"}, {"Data", "None"}})
        .Row({{"Item", "Tall Building"}, {"Data", "No"}});
}

// The panels of every story, each with its pier; the core's walls carry no spandrels.
void AreaAssignmentsSummary(const BuildingPlan& plan, ExportDatabase& db)
{
    if (plan.Walls().empty()) return;
    ExportTable& table = db.Table("Area Assignments Summary");
    for (const PlanStory& story : plan.Stories()) {
        if (story.name == "BASE") continue;
        for (const PlanWall& wall : plan.Walls()) {
            const PlanPoint& a = plan.Points()[wall.from];
            const PlanPoint& b = plan.Points()[wall.to];
            double length = std::hypot(b.x - a.x, b.y - a.y);
            double angle = std::atan2(b.y - a.y, b.x - a.x) * 180.0 / 3.14159265358979;
            table.Row({{"Area", wall.label}, {"AreaType", "Wall"}, {"AxisAngle", angle},
                       {"CentroidX", (a.x + b.x) / 2}, {"CentroidY", (a.y + b.y) / 2},
                       {"CentroidZ", story.elevation - story.height / 2}, {"Diaphragm", "None"},
                       {"MassPerArea", 0.0}, {"MeshOption", "Default"}, {"NumCorners", 4.0},
                       {"ObjectArea", length * story.height}, {"Perimeter", 2 * (length + story.height)},
                       {"Pier", wall.pier}, {"PolarInertia", 0.0}, {"Section", "WALL250"}, {"SectionType", "Wall"},
                       {"Spandrel", ""}, {"SpandStory", ""}, {"Springs", "None"}, {"StiffMod", "None"},
                       {"Story", story.name}, {"TempLoad", "None"}, {"UnifLoad", "None"}, {"WindPress", "None"}});
        }
    }
}

void WallAssigns(const BuildingPlan& plan, ExportDatabase& db)
{
    if (plan.Walls().empty()) return;
    ExportTable& table = db.Table("Wall/Slab/Deck/Opening Assigns");
    for (const PlanStory& story : plan.Stories()) {
        if (story.name == "BASE") continue;
        for (const PlanWall& wall : plan.Walls())
            table.Row({{"Story", story.name}, {"Area", wall.label}, {"AreaType", "Wall"}, {"SectionType", "Wall"},
                       {"Section", "WALL250"}});
    }
}

// The core's piers: grade II for the two lowest stories (the strengthened zone), the program's
// own grade above.
void PierOverwrites(const BuildingPlan& plan, ExportDatabase& db)
{
    if (plan.Walls().empty()) return;
    ExportTable& table = db.Table("Pier Overwrites - Chinese 2002");
    const size_t count = plan.Stories().size() - 1;   // without BASE
    for (size_t s = 0; s < count; ++s) {
        const PlanStory& story = plan.Stories()[s];
        bool zone = s + 2 >= count;
        for (int pier = 1; pier <= 4; ++pier)
            table.Row({{"Story", story.name}, {"PierLbl", "P" + std::to_string(pier)}, {"DsgnActive", "Yes"},
                       {"Design/Check", "Design"}, {"PierSecType", "Uniform Reinforcing"}, {"MZRBarLayers", "2"},
                       {"MZVertRBarSize", "12"}, {"MZVertRBarSpcng", 0.2}, {"MZVertRBarFy", 360000.0},
                       {"SeisGrade", zone ? "Grade II" : "ProgCalc"}, {"BotStrWall?", zone ? "Yes" : "No"},
                       {"ShortLimbWall?", "No"}, {"CompliShrWall?", "No"}, {"MMF", 1.0}, {"SMF", 1.0}});
    }
}

void ShearWallPreferences(const BuildingPlan&, ExportDatabase& db)
{
    db.Table("Preferences - Shear Wall Design - Chinese 2002")
        .Row({{"ImpFactor", 1.0}, {"SeisGrade", "Grade III"}, {"VDRebarRatio", 0.0025}, {"VDBarSize", "10"},
              {"IP-Max", 0.04}, {"IP-Min", 0.0025}, {"EdMbPT-Max", 0.06}, {"EdMbPC-Max", 0.04},
              {"RebarAUnits", "mm^2"}, {"RebarA/LUnits", "mm^2/m"}, {"THDesign", "Envelopes"}, {"NumCurves", 24},
              {"NumPoints", 11}, {"minEcc", "Yes"}, {"UFLimit", 0.95}});
}

typedef void (*TableWriter)(const BuildingPlan&, ExportDatabase&);

// The tables in the order an export lists them.
const TableWriter kTableWriters[] = {
    ControlParameters, StoryData, MaterialProperties, FrameSectionProperties, PointCoordinates,
    StaticLoadCases, LoadCombinations, SupportReactions, Joints, ShellSectionProperties, WallConnectivityData,
    GeneralStructuralInformation, AreaAssignmentsSummary, WallAssigns, PierOverwrites, ShearWallPreferences,
};

}  // namespace

void WriteExportTables(const BuildingPlan& plan, ExportDatabase& database)
{
    for (TableWriter write : kTableWriters) write(plan, database);
}

std::string EtFileText(const BuildingPlan& plan)
{
    std::string text;
    auto line = [&text](const std::string& s) { text += s + "\r\n"; };
    line("$ File generated by rcmodel-genexport");
    line("");
    line("$ PROGRAM INFORMATION");
    line(std::string("  PROGRAM  \"ETABS\"  VERSION \"") + kVersion + "\"");
    line("");
    line("$ CONTROLS");
    line("  UNITS  \"KN\"  \"M\"");
    line("");
    line("$ STORIES - IN SEQUENCE FROM TOP");
    for (const PlanStory& story : plan.Stories()) {
        char buffer[160];
        if (story.name == "BASE")
            std::snprintf(buffer, sizeof(buffer), "  STORY \"%s\"  ELEV %g", story.name.c_str(), story.elevation);
        else
            std::snprintf(buffer, sizeof(buffer), "  STORY \"%s\"  HEIGHT %g  SIMILARTO \"%s\"", story.name.c_str(),
                          story.height, story.similarTo.c_str());
        line(buffer);
    }
    line("");
    line("$ GENERAL DESIGN PREFERENCES");
    line("  GENERALPREFERENCE  GROUNDSTORY \"STORY1\"");
    line("  GENERALPREFERENCE  CONSIDERPDELTA \"Yes\"");
    line("");
    line("$ CONCRETE DESIGN PREFERENCES");
    line("  CONCRETEPREFERENCE  CODE \"Chinese 2002\"");
    line("  CONCRETEPREFERENCE  SEISMICGRADE \"II\"");
    line("");
    line("$ END OF MODEL FILE");
    return text;
}

void WriteEtabsExport(const BuildingPlan& plan, const std::string& folder, const std::string& model)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw std::runtime_error("cannot make the folder " + folder + ": " + error.message());
    ExportDatabase database;
    WriteExportTables(plan, database);
    database.WriteSqlite(folder + "/" + model + ".mdb");
    std::string etPath = folder + "/" + model + ".$et";
    std::ofstream et(etPath, std::ios::binary);
    et << EtFileText(plan);
    et.close();
    if (!et) throw std::runtime_error("cannot write " + etPath);
}
