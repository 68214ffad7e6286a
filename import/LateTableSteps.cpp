// The late tables of the model import: the shear-wall stirrup ratio, the beam and column shear
// forces, the seismic intensity, the beam ends below their story level and the frame offsets.
#include "import/DesignValueSteps.h"

#include "import/ModelTableSteps.h"
#include "import/SkippedRows.h"
#include "import/StoryLookup.h"
#include "import/db/CADORowSource.h"
#include "import/tables/CAutoSeismicSet.h"
#include "import/tables/CBeamConnectivitySet.h"
#include "import/tables/CBeamDesignForcesSet.h"
#include "import/tables/CColumnForcesSet.h"
#include "import/tables/CFrameOffsetAssignmentsSet.h"
#include "import/tables/CRSFunctionSet.h"
#include "import/tables/CShearWallPreferencesSet.h"
#include "model/members/RbBeamSpan.h"
#include "model/members/RbColumn.h"
#include "model/structure/RbStory.h"
#include "model/structure/RbStructure.h"
#include "platform/Runtime.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

std::string Key(const CString& text) { return std::string(text, text.GetLength()); }
// Names as the model's look-ups compare them: ASCII letters without case, two-byte pairs as they are.
std::string KeyNoCase(CString text)
{
    text.MakeUpper();
    return Key(text);
}

const char kBeamTableMissing[] = "，有可能是在etabs中没有做梁设计，或者导出mdb时没有选择该表， 继续进行后处理将发生不可预料的情况！";

// The members of each story by name, built the first time a row asks for a story, so that a table
// of many rows finds its members without walking the story's arrays for each of them.
class CStoryMemberIndex
{
public:
    explicit CStoryMemberIndex(RbStructure& structure) : m_stories(structure) {}

    RbStory* Story(const CString& name) { return m_stories.Find(name); }
    // The first beam span of that name, byte for byte.
    RbBeamSpan* Beam(RbStory* story, const CString& name) { return Find(Of(story).beams, Key(name)); }
    // The first column of that name, byte for byte or (noCase) without case.
    RbColumn* Column(RbStory* story, const CString& name, bool noCase)
    {
        Members& m = Of(story);
        return noCase ? Find(m.columnsNoCase, KeyNoCase(name)) : Find(m.columns, Key(name));
    }

private:
    struct Members
    {
        std::unordered_map<std::string, RbBeamSpan*> beams;
        std::unordered_map<std::string, RbColumn*> columns;
        std::unordered_map<std::string, RbColumn*> columnsNoCase;
    };

    template <class T>
    static T* Find(const std::unordered_map<std::string, T*>& map, const std::string& key)
    {
        auto found = map.find(key);
        return found == map.end() ? nullptr : found->second;
    }

    Members& Of(RbStory* story)
    {
        auto known = m_members.find(story);
        if (known != m_members.end()) return known->second;
        Members& m = m_members.emplace(story, Members()).first->second;
        CMyArray<RbBeamSpan*, RbBeamSpan*>& spans = story->GetBeamSpanArray();
        for (int i = 0; i < spans.GetSize(); ++i)
            if (spans[i]) m.beams.emplace(Key(spans[i]->GetName()), spans[i]);
        CMyArray<RbColumn*, RbColumn*>& columns = story->GetColumnArray();
        for (int i = 0; i < columns.GetSize(); ++i) {
            if (!columns[i]) continue;
            m.columns.emplace(Key(columns[i]->GetName()), columns[i]);
            m.columnsNoCase.emplace(KeyNoCase(columns[i]->GetName()), columns[i]);
        }
        return m;
    }

    CStoryLookup m_stories;
    std::unordered_map<RbStory*, Members> m_members;
};

// Section names whose members are designed in concrete: those of a concrete design section, and
// those whose material is a concrete material.
std::unordered_set<std::string> ConcreteSections(const RbStructure& structure,
                                                 const CArray<tagMaterialData, const tagMaterialData&>& materials)
{
    std::unordered_set<std::string> concreteMaterials;
    for (int i = 0; i < materials.GetSize(); ++i)
        if (materials[i].strDesignType.Compare("Conc") == 0) concreteMaterials.insert(Key(materials[i].strName));
    std::unordered_set<std::string> sections;
    for (int i = 0; i < structure.m_arSections.GetSize(); ++i) {
        const CSectionRecord* r = structure.m_arSections[i];
        if (r == nullptr) continue;
        if (r->GetMaterialType() == 1 || concreteMaterials.count(Key(r->GetMaterial())))
            sections.insert(Key(r->GetSectionName()));
    }
    return sections;
}

struct tagBeamForceMap
{
    CString strStory;
    std::unordered_map<std::string, double> maxV2;   // beam name -> largest |V2|
};

// A largest |V2| as the import takes it: written as "%f" text and read back, so six decimals.
double ForceOfText(double maxV2)
{
    CString text;
    text.Format("%f", maxV2);
    return RcAtof(text);
}

// One group of the beam forces as SQL's "SELECT Story, Beam, MAX(abs(V2)) ... GROUP BY Story, Beam"
// gives it: the largest |V2| (null when every one is), and the names of the row that max() keeps
// them from: the first row with the largest value, or, while no value is there, the latest row.
struct tagBeamForceGroup
{
    long group = -1;
    CString story, beam;
    CADOCell largest;  // a number or null: abs() gives no text
};

void TakeForceRow(const CBeamDesignForcesSet& rs, const CADOCell& force, tagBeamForceGroup& group)
{
    const bool none = group.largest.type == CADOCell::Null;
    if (force.type == CADOCell::Null ? none : none || CompareCellsAsSql(group.largest, force, CADOCollation::Binary) < 0) {
        group.story = rs.Story;
        group.beam = rs.Beam;
        if (force.type != CADOCell::Null) group.largest = force;
    }
}

std::vector<tagBeamForceMap> ReadBeamForceMaps(const CModelImportContext& context, CBeamDesignForcesSet& rs,
                                               const CString& table)
{
    std::vector<tagBeamForceMap> maps;
    std::unordered_map<std::string, size_t> mapOfStory;
    auto add = [&](const CString& story, const CString& beam, double largest) {
        auto found = mapOfStory.emplace(Key(story), maps.size());
        if (found.second) maps.push_back(tagBeamForceMap{story, {}});
        maps[found.first->second].maxV2[Key(beam)] = largest;
    };
    CString sql;
    sql.Format("SELECT Story,Beam,abs(V2) As max_v2 FROM %s", static_cast<const char*>(table));
    // Grouped here over the rows in the layer's order, which is SQL's: SQLite's own grouping would
    // sort every row in its sorter. Rows too many to hold at once are grouped by SQLite.
    if (!rs.OpenInOrder(sql, {"Story", "Beam"})) return maps;
    if (!rs.IsOrderedByLayer()) {
        rs.Close();
        sql.Format("SELECT Story,Beam,MAX(abs(V2)) As max_v2 FROM %s GROUP BY story,Beam", static_cast<const char*>(table));
        if (!rs.Open(sql)) return maps;
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) add(rs.Story, rs.Beam, rs.max_v2);
        rs.Close();
        return maps;
    }
    auto close = [&](const tagBeamForceGroup& group) {
        const CADOCell& v = group.largest;
        add(group.story, group.beam, v.type == CADOCell::Integer ? static_cast<double>(v.i) : v.type == CADOCell::Real ? v.d : 0.0);
    };
    const int forceColumn = rs.FindColumn("max_v2");
    tagBeamForceGroup group;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        if (rs.GetGroup() != group.group) {
            if (group.group >= 0) close(group);
            group = tagBeamForceGroup();
            group.group = rs.GetGroup();
        }
        TakeForceRow(rs, rs.GetCellAt(forceColumn), group);
    }
    if (group.group >= 0) close(group);
    rs.Close();
    return maps;
}

const tagBeamForceMap* MapOfStory(const std::vector<tagBeamForceMap>& maps, const CString& story)
{
    for (const tagBeamForceMap& map : maps)
        if (map.strStory.CompareNoCase(story) == 0) return &map;
    return nullptr;
}

// The seismic intensity of a table's first row, as a byte; 0 when the table has none.
template <class Set>
BYTE IntensityOf(const CModelImportContext& context)
{
    Set rs(context.pDatabase);
    context.ShowTableText(rs.GetDefaultSQL());
    if (!context.HasTable(rs.GetDefaultSQL())) {
        context.ShowMissingTable();
        return 0;
    }
    if (!rs.Open()) return 0;
    const BYTE intensity = static_cast<BYTE>(RcAtoi(rs.SI));
    rs.Close();
    return intensity;
}

// Announces the table and opens it; false, with the warning, when it is missing or holds no rows.
bool OpenOptionalTable(const CModelImportContext& context, CTableRecordset& rs)
{
    context.ShowTableText(rs.GetDefaultSQL());
    if (context.HasTable(rs.GetDefaultSQL()) && rs.Open()) return true;
    context.ShowMissingTable();
    return false;
}

void ApplyBeamOffsets(const CFrameOffsetAssignmentsSet& rs, WORD lengthCode, RbBeamSpan& span)
{
    span.SetCardinalPoint(static_cast<int>(rs.CardinalPoint));
    if (!rs.JtOffCSys.IsEmpty()) span.SetJtOffCSys(rs.JtOffCSys);
    // Offsets keep their sign: a beam set below its joints has a negative Z, and one drawn to the
    // other side of its joint line a negative X or Y.
    span.SetJtOffsetData(LengthTimesCode(lengthCode, rs.JtOffsetXI), LengthTimesCode(lengthCode, rs.JtOffsetYI),
                         LengthTimesCode(lengthCode, rs.JtOffsetZI), LengthTimesCode(lengthCode, rs.JtOffsetXJ),
                         LengthTimesCode(lengthCode, rs.JtOffsetYJ), LengthTimesCode(lengthCode, rs.JtOffsetZJ));
}

void ApplyColumnOffsets(const CFrameOffsetAssignmentsSet& rs, WORD lengthCode, RbColumn& column)
{
    if (rs.JtOffCSys.Compare("Local") == 0) {
        // Local axes 2 and 3 of the column turned into plan by its angle; signs kept, as in the
        // global system.
        const double y = LengthTimesCode(lengthCode, rs.JtOffsetYI);
        const double z = LengthTimesCode(lengthCode, rs.JtOffsetZI);
        const double a = column.GetAngle();
        column.SetOffsetData(std::cos(a) * y - std::sin(a) * z, std::sin(a) * y + std::cos(a) * z);
    } else if (rs.JtOffCSys.Compare("Global") == 0) {
        column.SetOffsetData(LengthTimesCode(lengthCode, rs.JtOffsetXI), LengthTimesCode(lengthCode, rs.JtOffsetYI));
    } else {
        column.SetOffsetData(0.0, 0.0);
    }
}

}  // namespace

void ReadStirrupRatio(const CModelImportContext& context)
{
    CShearWallPreferencesSet rs(context.pDatabase);
    context.ShowTableText(rs.GetDefaultSQL());
    float rov = -1.0f;
    if (!context.HasTable(rs.GetDefaultSQL()) || !rs.Open()) {
        context.Report(ReportClass::Note, "警告:该表不存在或为空");
    } else if (rs.GetRecordCount() == 1) {
        rov = rs.VDRebarRatio;
    } else {
        context.Report(ReportClass::Doubtful, "剪力墙配箍率信息缺失\n");
    }
    CMyArray<RbStory*, RbStory*>& stories = context.pStructure->m_arStories;
    for (int i = 0; i < stories.GetSize(); ++i) stories[i]->SetRov(rov);
    rs.Close();
}

void ReadBeamDesignForces(const CModelImportContext& context,
                          const CArray<tagMaterialData, const tagMaterialData&>& materials)
{
    CBeamDesignForcesSet rs(context.pDatabase);
    const CString table = rs.GetDefaultSQL();
    context.ShowTableText(table);
    if (!context.HasTable(table)) {
        context.Report(ReportClass::Note, "警告：导入数据库中没有找到表" + table + kBeamTableMissing);
        return;
    }
    const std::vector<tagBeamForceMap> maps = ReadBeamForceMaps(context, rs, table);
    // A table without rows has no beam in it: said once, not once for every beam it lacks.
    if (maps.empty()) {
        context.Report(ReportClass::Note, "警告：表" + table + "为空");
        return;
    }
    const std::unordered_set<std::string> concrete = ConcreteSections(*context.pStructure, materials);
    CMyArray<RbStory*, RbStory*>& stories = context.pStructure->m_arStories;
    for (int s = 0; s < stories.GetSize(); ++s) {
        RbStory* story = stories[s];
        const tagBeamForceMap* map = MapOfStory(maps, story->GetName());
        CMyArray<RbBeamSpan*, RbBeamSpan*>& spans = story->GetBeamSpanArray();
        for (int i = 0; i < spans.GetSize(); ++i) {
            RbBeamSpan* span = spans[i];
            if (span == nullptr || !concrete.count(Key(span->GetDesignSect()))) continue;
            auto found = map ? map->maxV2.find(Key(span->GetName())) : std::unordered_map<std::string, double>::const_iterator();
            if (map == nullptr || found == map->maxV2.end()) {
                context.Report(ReportClass::Doubtful, "警告：读取" + story->GetName() + "，梁“" + span->GetName() +
                                                          "”的设计信息失败，或许是在etabs中没有对此梁做设计！");
                continue;
            }
            const double v = ForceOfText(found->second) * context.wForceCode;
            if (std::fabs(v) > std::fabs(span->GetV())) span->SetV(v);
        }
    }
}

void FillBeamTestPoints(RbBeamSpan* span, const CArray<int, int>& stations,
                        const CArray<double, double>* const values[5])
{
    if (span == nullptr) return;
    RbBeamSpan::TestPointArray& points = span->GetTpdArray();
    points.RemoveAll();
    for (int i = 0; i < stations.GetSize(); ++i) {
        tagTestPointData point;
        point.station = stations[i];
        point.topSteel = (*values[0])[i];
        point.bottomSteel = (*values[1])[i];
        point.torsionLong = (*values[2])[i];
        point.torsionTrans = (*values[3])[i];
        point.shear = (*values[4])[i];
        points.Add(point);
    }
}

void ReadColumnForces(const CModelImportContext& context)
{
    CColumnForcesSet rs(context.pDatabase);
    if (!OpenOptionalTable(context, rs)) return;
    const CString table = rs.GetDefaultSQL();
    CStoryMemberIndex index(*context.pStructure);
    CSkippedRows skipped(context.pNotification, table);
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        RbStory* story = index.Story(rs.Story);
        if (story == nullptr) {
            skipped.NoStory(rs.Story);
            continue;
        }
        RbColumn* column = index.Column(story, rs.Column, true);
        if (column == nullptr) {
            skipped.NoMember(rs.Story, "柱", rs.Column);
            continue;
        }
        const double f = static_cast<double>(context.wForceCode) * rs.V2;
        if (std::fabs(f) > std::fabs(column->GetV())) column->SetV(f);
    }
    skipped.Report();
    rs.Close();
}

void ReadSeismicIntensity(const CModelImportContext& context, int gradeSwitch)
{
    const BYTE i1 = IntensityOf<CRSFunctionSet>(context);
    const BYTE i2 = IntensityOf<CAutoSeismicSet>(context);
    if (gradeSwitch == 0) context.pStructure->GetOptions()->m_byIntensity = i1 > i2 ? i1 : i2;
}

void ReadBeamEndsBelowStory(const CModelImportContext& context)
{
    CBeamConnectivitySet rs(context.pDatabase);
    context.ShowTableText(rs.GetDefaultSQL());
    if (!context.HasTable(rs.GetDefaultSQL())) {
        context.ShowMissingTable();
        return;
    }
    if (!rs.Open()) return;
    RbStructure& structure = *context.pStructure;
    // Of several records of one point the last one counts, as it is the last one set.
    std::unordered_map<std::string, double> dzBelow;
    for (int i = 0; i < structure.m_arPointCoordinates.GetSize(); ++i)
        dzBelow[Key(structure.m_arPointCoordinates[i].m_strPoint)] = structure.m_arPointCoordinates[i].m_dDZBelow;
    std::unordered_map<std::string, std::vector<RbBeamSpan*>> spansOfName;
    for (int s = 0; s < structure.m_arStories.GetSize(); ++s) {
        CMyArray<RbBeamSpan*, RbBeamSpan*>& spans = structure.m_arStories[s]->GetBeamSpanArray();
        for (int i = 0; i < spans.GetSize(); ++i)
            if (spans[i]) spansOfName[Key(spans[i]->GetName())].push_back(spans[i]);
    }
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        auto spans = spansOfName.find(Key(rs.Beam));
        if (spans == spansOfName.end()) continue;
        auto i = dzBelow.find(Key(rs.IEndPt));
        auto j = dzBelow.find(Key(rs.JEndPt));
        for (RbBeamSpan* span : spans->second) {
            if (i != dzBelow.end()) span->SetIDZBelow(context.Length(static_cast<float>(i->second)));
            if (j != dzBelow.end()) span->SetJDZBelow(context.Length(static_cast<float>(j->second)));
        }
    }
    rs.Close();
}

void ReadFrameOffsets(const CModelImportContext& context)
{
    CFrameOffsetAssignmentsSet rs(context.pDatabase);
    if (!OpenOptionalTable(context, rs)) return;
    const CString table = rs.GetDefaultSQL();
    CStoryMemberIndex index(*context.pStructure);
    CSkippedRows skipped(context.pNotification, table);
    int row = 0;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        ++row;
        const bool beam = rs.LineType.Compare("Beam") == 0;
        if (!beam && rs.LineType.Compare("Column") != 0) continue;
        if (!context.RowLengthsFit(table, row, rs.Line,
                                   {{"JtOffsetXI", rs.JtOffsetXI}, {"JtOffsetYI", rs.JtOffsetYI},
                                    {"JtOffsetZI", rs.JtOffsetZI}, {"JtOffsetXJ", rs.JtOffsetXJ},
                                    {"JtOffsetYJ", rs.JtOffsetYJ}, {"JtOffsetZJ", rs.JtOffsetZJ}}))
            continue;
        RbStory* story = index.Story(rs.Story);
        if (story == nullptr) {
            skipped.NoStory(rs.Story);
            continue;
        }
        if (beam) {
            if (RbBeamSpan* span = index.Beam(story, rs.Line))
                ApplyBeamOffsets(rs, context.wLengthCode, *span);
            else
                skipped.NoMember(rs.Story, "梁", rs.Line);
        } else if (RbColumn* column = index.Column(story, rs.Line, false)) {
            ApplyColumnOffsets(rs, context.wLengthCode, *column);
        } else {
            skipped.NoMember(rs.Story, "柱", rs.Line);
        }
    }
    skipped.Report();
    rs.Close();
}
