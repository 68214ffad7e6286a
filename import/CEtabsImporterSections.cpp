// Load cases, materials and the frame and shell sections of the model import.
#include "import/CEtabsImporter.h"
#include "import/ModelTableSteps.h"
#include "import/SkippedRows.h"
#include "import/db/SqlQuote.h"
#include "import/tables/CConcreteBeamPropertiesSet.h"
#include "import/tables/CConcreteColumnPropertiesSet.h"
#include "import/tables/CFrameSectionPropertiesSet.h"
#include "import/tables/CMaterialPropertiesSet.h"
#include "import/tables/CShellSectionPropertiesSet.h"
#include "import/tables/CStaticLoadCasesSet.h"
#include "model/kit/CUtils.h"
#include "model/structure/CSectionRecord.h"
#include "model/structure/RbStructure.h"
#include "platform/Runtime.h"

#include <climits>
#include <strings.h>

namespace {

// A strength or count truncated towards zero, held inside the int range.
int TruncatedInt(double value)
{
    // NaN fails the comparison as well as values at or below INT_MIN, so the negated test catches
    // both; value != value then picks out NaN, which becomes 0.
    if (!(value > INT_MIN)) return value != value ? 0 : INT_MIN;
    // Converting a double outside the int range is undefined in C++, so the bounds must be tested
    // before the cast below. Within them 30.9 gives 30 and -30.9 gives -30.
    if (value >= 2147483647.0) return INT_MAX;
    return static_cast<int>(value);
}

// Returns 0 for a strength that a short cannot hold, the same result SetConcreteMaterial reports
// as doubtful. Without the range test the cast would wrap, so 70000 would be looked up as 4464.
BYTE RebarDegree(int strength)
{
    if (strength < SHRT_MIN || strength > SHRT_MAX) return 0;
    return CUtils::Fy_2_Degree(static_cast<short>(strength));
}

bool StartsWithNoCase(const CString& text, const char* prefix)
{
    // The comparison stops at the prefix's length, so longer shape texts that begin with the
    // prefix match too, while a text shorter than the prefix does not.
    return strncasecmp(text, prefix, strlen(prefix)) == 0;
}

// "SELECT * FROM <table> WHERE [<column>]='<value>'", the value quoted.
CString RowsWhere(const CString& table, const char* column, const CString& value)
{
    CString sql;
    // Just the value is quoted; table and column go into the statement as they are, so callers
    // must pass names fixed in the code, not text read from a row. The brackets allow column names
    // with spaces.
    sql.Format("SELECT * FROM %s WHERE [%s]='%s'", static_cast<const char*>(table), column,
               static_cast<const char*>(SqlQuote(value)));
    return sql;
}

// The sizes of the row that SetSectionShape reads fit the model's dimensions; a concrete section
// of the two plain shapes must also have them, for its members are drawn and reinforced by them.
// Other sections (steel shapes, lists of sections to choose from) may leave sizes 0.
BOOL SectionSizesFit(const CModelImportContext& context, CFrameSectionPropertiesSet& rs, int row, bool concrete)
{
    const CString table = rs.GetDefaultSQL();
    // These shape tests must stay the same, and in the same order, as those in SetSectionShape;
    // otherwise the sizes checked here would not be the ones stored there.
    if (StartsWithNoCase(rs.Shape, "Rectangular"))
        return context.RowSizesFit(table, row, rs.SectionName, {{"WidthTop", rs.WidthTop}, {"Depth", rs.Depth}}, concrete);
    if (StartsWithNoCase(rs.Shape, "Circle"))
        return context.RowSizesFit(table, row, rs.SectionName, {{"Depth", rs.Depth}}, concrete);
    return context.RowSizesFit(table, row, rs.SectionName,
                               {{"WebThick", rs.WebThick}, {"Depth", rs.Depth}, {"WidthTop", rs.WidthTop},
                                {"ThickTop", rs.ThickTop}, {"WidthBot", rs.WidthBot}, {"ThickBot", rs.ThickBot}},
                               false);
}

void SetSectionShape(const CModelImportContext& context, const CFrameSectionPropertiesSet& rs, CSectionRecord& r)
{
    // The 0.1 keeps a depth exported as 599.99 at 600.
    if (StartsWithNoCase(rs.Shape, "Rectangular")) {
        r.SetShape(CSectionRecord::kindRectangle, TruncatedDimension(context.Length(rs.WidthTop) + 0.1),
                   TruncatedDimension(context.Length(rs.Depth) + 0.1));
        return;
    }
    if (StartsWithNoCase(rs.Shape, "Circle")) {
        // A circle has one size, its diameter, which is taken from Depth.
        r.SetShape(CSectionRecord::kindCircle, TruncatedDimension(context.Length(rs.Depth) + 0.1));
        return;
    }
    WORD web = TruncatedDimension(context.Length(rs.WebThick));
    WORD depth = TruncatedDimension(context.Length(rs.Depth));
    WORD widthTop = TruncatedDimension(context.Length(rs.WidthTop));
    WORD thickTop = TruncatedDimension(context.Length(rs.ThickTop));
    WORD widthBot = TruncatedDimension(context.Length(rs.WidthBot));
    WORD thickBot = TruncatedDimension(context.Length(rs.ThickBot));
    // The flange sizes and bottom width merely decide the kind and are not stored. With web,
    // flanges and bottom width all 0, a top width of 300 and depth of 600 give a 300 by 600
    // rectangle; with a web of 10 and depth of 400, just 10 and 400 are kept. The test uses the
    // converted values.
    if (web == 0 && thickTop == 0 && widthBot == 0 && thickBot == 0)
        r.SetShape(CSectionRecord::kindRectangle, widthTop, depth);
    else
        r.SetShape(CSectionRecord::kindWebAndDepth, web, depth);
}

// Rebar degrees and the concrete grade of a concrete section, from its material's row.
void SetConcreteMaterial(const CModelImportContext& context, CMaterialPropertiesSet& materials, CSectionRecord& r,
                         const CString& material)
{
    // One recordset serves all sections in turn, so the query left open by the previous section is
    // closed before the next one is opened. ReadFrameSections closes the last one.
    materials.Close();
    // On failure the record keeps the material name that ReadFrameSections has already given it,
    // and its rebar degrees are left alone.
    if (!materials.Open(RowsWhere(materials.GetDefaultSQL(), "Material", material))) return;
    // Limits the two rebar warnings to materials designed as concrete. The degrees are stored
    // either way, and the concrete strength warning further down does not depend on it.
    bool designedAsConcrete = _mbscmp(materials.DesignType, "Conc") == 0;
    CString text;
    BYTE d1 = RebarDegree(TruncatedInt(context.Strength(materials.RebarFy)));
    if (d1 == 0 && designedAsConcrete) {
        text.Format("材料 %s 纵筋强度不符合中国规范!\n", static_cast<const char*>(material));
        context.Report(ReportClass::Doubtful, text);
    }
    BYTE d2 = RebarDegree(TruncatedInt(context.Strength(materials.RebarFys)));
    if (d2 == 0 && designedAsConcrete) {
        text.Format("材料 %s 箍筋强度不符合中国规范!\n", static_cast<const char*>(material));
        context.Report(ReportClass::Doubtful, text);
    }
    r.SetRebarDegree(d1, d2);
    float fc = context.Strength(materials.ConcFc);
    // A strength of 30.5 gives grade 30, differs from it and so is reported as doubtful, and the
    // section is stored as C30. A strength of exactly 30 gives C30 without a report.
    int grade = TruncatedInt(fc);
    CString gradeName;
    gradeName.Format("C%d", grade);
    if (fc != grade) {
        text.Format("材料 %s 混凝土强度不符合中国规范! 取整后按 %s 采用.\n", static_cast<const char*>(material),
                    static_cast<const char*>(gradeName));
        context.Report(ReportClass::Doubtful, text);
    }
    // Replaces the ETABS material name set earlier with the grade name.
    r.SetMaterial(gradeName);
}

void SetColumnReinforcement(const CModelImportContext& context, CConcreteColumnPropertiesSet& rs, CSectionRecord& r,
                            const CString& section)
{
    rs.Close();
    // Without an opened row set the column keeps the cover and bars its record already has.
    if (!rs.Open(RowsWhere(rs.GetDefaultSQL(), "SectionName", section))) return;
    r.SetCover(TruncatedDimension(context.Length(rs.Cover)), 0);
    // An empty bar text means no value was given, so the record's own size stays instead of being
    // overwritten by a number read from nothing.
    if (!rs.BarSize.IsEmpty()) r.SetBarSize(static_cast<BYTE>(RcAtoi(rs.BarSize)));
    if (!rs.CornerBarSize.IsEmpty()) r.SetCornerBarSize(static_cast<BYTE>(RcAtoi(rs.CornerBarSize)));
    if (!rs.LatReinf.IsEmpty()) r.SetLatReinf(rs.LatReinf);
    // A circular layout has a single bar count, so the second count is 0; other layouts store the
    // counts of the 3 and 2 directions, in that order.
    if (_mbsicmp(rs.ReinfConfig, "Circular") == 0)
        r.SetPattern(static_cast<BYTE>(rs.NumBarsCirc), 0);
    else
        r.SetPattern(static_cast<BYTE>(rs.NumBars3Dir), static_cast<BYTE>(rs.NumBars2Dir));
}

void SetBeamCovers(const CModelImportContext& context, CConcreteBeamPropertiesSet& rs, CSectionRecord& r,
                   const CString& section)
{
    rs.Close();
    if (!rs.Open(RowsWhere(rs.GetDefaultSQL(), "SectionName", section))) return;
    // Beams pass separate top and bottom covers, where SetColumnReinforcement passes one cover and
    // 0.
    r.SetCover(TruncatedDimension(context.Length(rs.TopCover)), TruncatedDimension(context.Length(rs.BotCover)));
}

}  // namespace

// Appends to the array without clearing it first. Each entry is allocated here and handed over as
// a raw pointer, so whoever holds the array must release it.
void ReadLoadCases(const CModelImportContext& context, CArray<tagLoadCaseData*, tagLoadCaseData*>& cases)
{
    CStaticLoadCasesSet rs(context.pDatabase);
    context.ShowTableText(rs.GetDefaultSQL());
    if (context.HasTable(rs.GetDefaultSQL()) && rs.Open()) {
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
            tagLoadCaseData* loadCase = new tagLoadCaseData;
            loadCase->strType = rs.Type;
            loadCase->strCase = rs.Case;
            cases.Add(loadCase);
        }
    } else {
        context.ShowMissingTable();
    }
    rs.Close();
}

// Fills two lists in step: the name and the data of a row share one index. Both are emptied first,
// so a table that fails to open leaves them empty rather than holding earlier rows.
void ReadMaterials(const CModelImportContext& context, CArray<tagMaterialData, const tagMaterialData&>& materials,
                   CStringArray& names)
{
    materials.RemoveAll();
    names.RemoveAll();
    CMaterialPropertiesSet rs(context.pDatabase);
    context.ShowTableText(rs.GetDefaultSQL());
    if (!rs.Open()) {
        context.ShowMissingTable();
        return;
    }
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        names.Add(rs.Material);
        tagMaterialData material;
        material.strName = rs.Material;
        material.strDesignType = rs.DesignType;
        // Truncated as in SetConcreteMaterial, so 30.5 becomes 30 and ReadShellSections names the
        // same grade, C30, as the frame sections do.
        material.nConcFc = TruncatedInt(context.Strength(rs.ConcFc));
        materials.Add(material);
    }
    rs.Close();
}

void ReadFrameSections(const CModelImportContext& context)
{
    CFrameSectionPropertiesSet rs(context.pDatabase);
    context.ShowTableText(rs.GetDefaultSQL());
    // Returns without a missing-table message, unlike the other readers of this step.
    if (!context.HasTable(rs.GetDefaultSQL()) || !rs.Open()) return;
    CMaterialPropertiesSet materials(context.pDatabase);
    CConcreteBeamPropertiesSet beamProperties(context.pDatabase);
    CConcreteColumnPropertiesSet columnProperties(context.pDatabase);
    // An export may lack either properties table (a model without concrete beams or columns): its
    // sections then keep their default covers and bars instead of ending the import.
    const bool hasBeamProperties = context.HasTable(beamProperties.GetDefaultSQL()) != 0;
    const bool hasColumnProperties = context.HasTable(columnProperties.GetDefaultSQL()) != 0;
    CMyArray<CSectionRecord*, CSectionRecord*>& sections = context.pStructure->m_arSections;
    // Members find their section by name: a second row of a name would stand for the first.
    CSkippedRows repeated(context.pNotification, rs.GetDefaultSQL());
    int row = 0;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        const bool column = _mbscmp(rs.ConcCol, "Yes") == 0;
        const bool beam = _mbscmp(rs.ConcBeam, "Yes") == 0;
        // The row counter advances inside the condition, so refused rows count too and the number
        // passed on stays the row's position, starting at 1. The size check comes first: a row
        // refused there does not reach the duplicate check, and so is not offered as the first
        // holder of its name.
        if (!SectionSizesFit(context, rs, ++row, column || beam) ||
            repeated.Repeated({{"SectionName", rs.SectionName}}, false))
            continue;
        CSectionRecord* r = new CSectionRecord;
        // Added before it is filled in, so the early continue below still leaves the record in the
        // structure's list.
        sections.Add(r);
        r->SetSectionName(rs.SectionName);
        SetSectionShape(context, rs, *r);
        r->SetMaterialType(column || beam ? 1 : 3);
        // Must precede SetConcreteMaterial, which overwrites this name with a grade when it finds
        // the material. Sections that are neither column nor beam keep the name.
        r->SetMaterial(rs.Material);
        if (!column && !beam) continue;
        SetConcreteMaterial(context, materials, *r, rs.Material);
        // A section marked as both column and beam is treated as a column, and its beam covers are
        // not read.
        if (column) {
            if (hasColumnProperties) SetColumnReinforcement(context, columnProperties, *r, rs.SectionName);
        } else if (hasBeamProperties) {
            SetBeamCovers(context, beamProperties, *r, rs.SectionName);
        }
    }
    repeated.Report();
    beamProperties.Close();
    columnProperties.Close();
    rs.Close();
    materials.Close();
}

// Needs the list that ReadMaterials filled, because grades are looked up there and not in the
// database. Accepted sections go to shellSections, which PlaceWallArea later searches by name.
void ReadShellSections(const CModelImportContext& context,
                       const CArray<tagMaterialData, const tagMaterialData&>& materials,
                       CMyArray<CSectionRecord*, CSectionRecord*>& shellSections)
{
    CShellSectionPropertiesSet rs(context.pDatabase);
    context.ShowTableText(rs.GetDefaultSQL());
    if (!context.HasTable(rs.GetDefaultSQL())) {
        context.ShowMissingTable();
    } else if (rs.Open()) {
        // Wall areas find their section by name, as frames do.
        CSkippedRows repeated(context.pNotification, rs.GetDefaultSQL());
        int row = 0;
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
            if (!context.RowSizesFit(rs.GetDefaultSQL(), ++row, rs.Section,
                                     {{"MembThick", rs.MembThick}, {"BendThick", rs.BendThick}}, false) ||
                repeated.Repeated({{"Section", rs.Section}}, false))
                continue;
            CSectionRecord* r = new CSectionRecord;
            shellSections.Add(r);
            r->SetSectionName(rs.Section);
            r->SetShape(CSectionRecord::kindRectangle, TruncatedDimension(context.Length(rs.MembThick)),
                        TruncatedDimension(context.Length(rs.BendThick)));
            // The first material with exactly this name, case included, supplies the grade; if
            // none matches, no material is set. A strength of 30 is written as C30, from which
            // ConcreteGradeOf later recovers 30 for the walls.
            for (int i = 0; i < materials.GetSize(); ++i) {
                if (_mbscmp(materials[i].strName, rs.Material) != 0) continue;
                CString grade;
                grade.Format("C%d", materials[i].nConcFc);
                r->SetMaterial(grade);
                break;
            }
        }
        repeated.Report();
        rs.Close();
    }
    // The structure receives new records rather than the same pointers, so the two lists do not
    // share objects and each can release its own. The copies follow the frame sections already in
    // the list.
    for (int i = 0; i < shellSections.GetSize(); ++i)
        context.pStructure->m_arSections.Add(new CSectionRecord(*shellSections[i]));
}

// Steps 6 to 9: load cases, materials, frame sections and shell sections.
int CEtabsImporter::ReadLoadCasesAndSections(CADODataBase& db)
{
    const CModelImportContext context = StepContext(db);
    // ReadMaterials has to run before ReadShellSections, which uses its list. The result is 1
    // whichever tables were absent, so a missing table does not make this step fail.
    ReadLoadCases(context, m_arLoadCases);
    ReadMaterials(context, m_arMaterials, m_arMaterialNames);
    ReadFrameSections(context);
    ReadShellSections(context, m_arMaterials, m_arShellSections);
    return 1;
}
