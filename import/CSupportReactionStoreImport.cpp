// The support-reaction import: load cases and combinations name the loads, the reactions are
// grouped by support point, and each point is placed from the joints or from the plan points and
// the story elevations. Progress goes to the trace sink only.
#include "model/structure/CSupportReactionStore.h"

#include "import/CModelImportContext.h"
#include "import/DebugTrace.h"
#include "import/ImportMessages.h"
#include "import/db/CADODataBase.h"
#include "import/db/CADOException.h"
#include "import/tables/CJointsSet.h"
#include "import/tables/CLoadCombinationsSet.h"
#include "import/tables/CPointCoordinatesSet.h"
#include "import/tables/CStaticLoadCasesSet.h"
#include "import/tables/CStoryElevationSet.h"
#include "import/tables/CSupportReactionsSet.h"
#include "import/tables/TableExists.h"

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

typedef CArray<CSupportReactionGroup*, CSupportReactionGroup*> GroupArray;

const double kSeismicComboFactor = 0.8;

std::string Key(const CString& text)
{
    return std::string(text.c_str(), static_cast<size_t>(text.GetLength()));
}

CString Trimmed(CString text)
{
    text.Trim();
    return text;
}

// " MAX" or " MIN" at the end, ignoring case. The blank cannot be the trail byte of a pair, so the
// last four bytes are four characters of their own.
bool HasMaxMinSuffix(const CString& name)
{
    if (name.GetLength() < 4)
        return false;
    CString tail = name.Right(4);
    return tail.CompareNoCase(" MAX") == 0 || tail.CompareNoCase(" MIN") == 0;
}

CString WithoutMaxMinSuffix(const CString& name)
{
    return HasMaxMinSuffix(name) ? name.Left(name.GetLength() - 4) : name;
}

struct tagStaticCase
{
    CString Type;
    CString Case;
};

struct tagComboRow
{
    CString Combo;
    CString Case;
    CString CaseType;
};

struct tagCombination
{
    std::vector<tagComboRow> rows;
    bool seismic = false;
};

struct tagPlanPoint
{
    double X, Y, DZBelow;
};

struct tagJoint
{
    double X, Y, Z;
};

// A group array with its look-up by exact story and point, so that a large reaction table is
// filed without a search through every group for every row.
class CGroupList
{
public:
    explicit CGroupList(GroupArray& groups) : m_groups(groups) {}

    // The first group whose first record has exactly this story and point; else a new, empty
    // group appended to the array.
    CSupportReactionGroup* FindOrAddGroup(const CString& story, const CString& point)
    {
        std::string key = Key(story) + '\0' + Key(point);
        auto found = m_index.find(key);
        if (found != m_index.end())
            return found->second;
        CSupportReactionGroup* group = new CSupportReactionGroup;
        m_groups.Add(group);
        m_index.emplace(key, group);
        return group;
    }

    GroupArray& Groups() { return m_groups; }

private:
    GroupArray& m_groups;
    std::unordered_map<std::string, CSupportReactionGroup*> m_index;
};

// The working data of one import; each name look-up answers the first row of that name.
struct CReactionReadWork
{
    std::vector<tagStaticCase> staticCases;
    std::vector<tagCombination> combinations;
    std::unordered_map<std::string, size_t> combinationByName;
    std::unordered_map<std::string, double> storyElevations;
    std::unordered_map<std::string, tagPlanPoint> planPoints;
    std::unordered_map<std::string, tagJoint> joints;
    int storyRows = 0;
    int pointRows = 0;
    int jointRows = 0;
};

// Reads every row of the table that the row class names, when the table is there and opens.
template <class TSet, class TFunction>
void ForEachRow(CADODataBase* pDatabase, TFunction onRow)
{
    TSet set(pDatabase);
    if (!TableExists(pDatabase, set.GetDefaultSQL()) || !set.Open())
        return;
    set.MoveFirst();
    while (!set.IsEOF()) {
        onRow(set);
        set.MoveNext();
    }
    set.Close();
}

void RemoveRepeatedNames(CQuilArray<CString, CString>& names)
{
    CArray<int, int> repeats;
    for (int i = 0; i < names.GetSize(); ++i) {
        if (names.FindElement(names[i]) != i)
            repeats.Add(i);
    }
    if (repeats.GetSize() > 0)
        names.RemoveAtIndices(repeats);
}

bool ContainsNoCase(const CQuilArray<CString, CString>& names, const CString& name)
{
    for (int i = 0; i < names.GetSize(); ++i) {
        if (names[i].CompareNoCase(name) == 0)
            return true;
    }
    return false;
}

tagCombination& FindOrAddCombination(const CString& name, CReactionReadWork& work)
{
    auto found = work.combinationByName.find(Key(name));
    if (found != work.combinationByName.end())
        return work.combinations[found->second];
    work.combinationByName.emplace(Key(name), work.combinations.size());
    work.combinations.emplace_back();
    return work.combinations.back();
}

// A combination is seismic as soon as one of its rows is a response spectrum or a static case of
// type QUAKE.
void MarkSeismicCombinations(CReactionReadWork& work)
{
    std::unordered_set<std::string> quakeCases;
    for (const tagStaticCase& c : work.staticCases) {
        if (c.Type.Compare("QUAKE") == 0)
            quakeCases.insert(Key(c.Case));
    }
    for (tagCombination& combination : work.combinations) {
        for (const tagComboRow& row : combination.rows) {
            if (row.CaseType.Compare("Spectrum") == 0 || quakeCases.count(Key(row.Case)) != 0) {
                combination.seismic = true;
                break;
            }
        }
    }
}

void AddReactionRecord(const CSupportReactionsSet& row, int forceCode, int lengthCode, const CString& loadName,
                       CGroupList& groups, double factor)
{
    SupprotReactionsInfo* info = new SupprotReactionsInfo;
    info->Story = row.Story;
    info->Point = Trimmed(row.Point);
    info->LoadName = loadName;
    info->factor = factor;
    const double force = forceCode;
    const double moment = static_cast<double>(forceCode) * lengthCode;
    info->FX = row.FX * force;
    info->FY = row.FY * force;
    info->FZ = row.FZ * force;
    info->MX = row.MX * moment;
    info->MY = row.MY * moment;
    info->MZ = row.MZ * moment;
    groups.FindOrAddGroup(info->Story, info->Point)->m_arRecords.Add(info);
}

// The combination a reaction row belongs to: one named exactly like its Load, else the one named
// like the Load without the " MAX" / " MIN" that an envelope's rows carry. Looking at the whole
// name first keeps the rows of a combination whose own name ends in MAX or MIN.
const tagCombination* CombinationOfLoad(const CString& load, CString& name, const CReactionReadWork& work)
{
    auto found = work.combinationByName.find(Key(load));
    if (found == work.combinationByName.end()) {
        name = WithoutMaxMinSuffix(load);
        found = work.combinationByName.find(Key(name));
        if (found == work.combinationByName.end())
            return nullptr;
    } else {
        name = load;
    }
    return &work.combinations[found->second];
}

void ReadStaticLoadCases(CADODataBase* pDatabase, CReactionReadWork& work, CSupportReactionStore& store)
{
    ForEachRow<CStaticLoadCasesSet>(pDatabase, [&](CStaticLoadCasesSet& row) {
        work.staticCases.push_back(tagStaticCase{row.Type, row.Case});
        if (row.Type.Compare("DEAD") == 0)
            store.m_arDeadLoadCases.Add(row.Case);
        else if (row.Type.Compare("LIVE") == 0)
            store.m_arLiveLoadCases.Add(row.Case);
    });
    RemoveRepeatedNames(store.m_arDeadLoadCases);
    RemoveRepeatedNames(store.m_arLiveLoadCases);
}

void ReadLoadCombinations(CADODataBase* pDatabase, CReactionReadWork& work)
{
    ForEachRow<CLoadCombinationsSet>(pDatabase, [&](CLoadCombinationsSet& row) {
        if (HasMaxMinSuffix(row.Combo))
            ShowImportWarning(ReportClass::Doubtful, "Load Combinations表，Combo字段，出现以MAX或MIN结尾的值，可能造成程序无法正常运行!");
        FindOrAddCombination(row.Combo, work).rows.push_back(tagComboRow{row.Combo, row.Case, row.CaseType});
    });
    MarkSeismicCombinations(work);
}

void ReadReactions(CADODataBase* pDatabase, int lengthCode, int forceCode, const CReactionReadWork& work,
                   CSupportReactionStore& store, CGroupList& comboGroups, CGroupList& caseGroups)
{
    ForEachRow<CSupportReactionsSet>(pDatabase, [&](CSupportReactionsSet& row) {
        if (row.Story.Compare("Summation") == 0)
            return;
        CString comboName;
        if (const tagCombination* combination = CombinationOfLoad(row.Load, comboName, work)) {
            double factor = combination->seismic ? kSeismicComboFactor : 1.0;
            AddReactionRecord(row, forceCode, lengthCode, comboName, comboGroups, factor);
        }
        if (ContainsNoCase(store.m_arDeadLoadCases, row.Load) || ContainsNoCase(store.m_arLiveLoadCases, row.Load))
            AddReactionRecord(row, forceCode, lengthCode, row.Load, caseGroups, 1.0);
    });
}

void ReadStoryElevations(CADODataBase* pDatabase, int lengthCode, CReactionReadWork& work)
{
    ForEachRow<CStoryElevationSet>(pDatabase, [&](CStoryElevationSet& row) {
        ++work.storyRows;
        work.storyElevations.emplace(Key(row.Story), LengthTimesCode(static_cast<WORD>(lengthCode), row.Elevation));
    });
}

void ReadPlanPoints(CADODataBase* pDatabase, int lengthCode, CReactionReadWork& work)
{
    ForEachRow<CPointCoordinatesSet>(pDatabase, [&](CPointCoordinatesSet& row) {
        ++work.pointRows;
        const WORD code = static_cast<WORD>(lengthCode);
        work.planPoints.emplace(Key(Trimmed(row.Point)), tagPlanPoint{LengthTimesCode(code, row.X), LengthTimesCode(code, row.Y),
                                                                       LengthTimesCode(code, row.DZBelow)});
    });
}

void ReadJoints(CADODataBase* pDatabase, int lengthCode, CReactionReadWork& work)
{
    ForEachRow<CJointsSet>(pDatabase, [&](CJointsSet& row) {
        ++work.jointRows;
        const WORD code = static_cast<WORD>(lengthCode);
        work.joints.emplace(Key(Trimmed(row.JointElem)), tagJoint{LengthTimesCode(code, row.GlobalX),
                                                                  LengthTimesCode(code, row.GlobalY),
                                                                  LengthTimesCode(code, row.GlobalZ)});
    });
}

// "(12)" names the analysis joint 12; a label with more than one parenthesised part does not.
bool NamesJoint(const CString& point, CString& joint)
{
    const int length = point.GetLength();
    if (length == 0 || point[0] != '(' || point.Find(')') != length - 1)
        return false;
    joint = point;
    joint.Remove('(');
    joint.Remove(')');
    return true;
}

// Places one group; false when its point is not found, or when a plan point's story has no
// elevation (its X and Y are set then, Z stays as it was).
bool PlaceGroup(CSupportReactionGroup& group, int index, const CReactionReadWork& work)
{
    if (group.m_arRecords.GetSize() == 0)
        return false;
    const SupprotReactionsInfo& first = *group.m_arRecords[0];
    CString joint;
    if (NamesJoint(first.Point, joint)) {
        auto found = work.joints.find(Key(joint));
        if (found == work.joints.end())
            return false;
        group.m_point.X = found->second.X;
        group.m_point.Y = found->second.Y;
        group.m_point.Z = found->second.Z;
        DebugTrace("%d、对点数据组的坐标进行了赋值,读的表[Objects and Elements - Joints]\n", index);
        return true;
    }
    auto point = work.planPoints.find(Key(first.Point));
    if (point == work.planPoints.end())
        return false;
    group.m_point.X = point->second.X;
    group.m_point.Y = point->second.Y;
    DebugTrace("%d、对点数据组的坐标进行了赋值,读的表[Point Coordinates]\n", index);
    auto elevation = work.storyElevations.find(Key(first.Story));
    if (elevation == work.storyElevations.end())
        return false;
    group.m_point.Z = elevation->second - point->second.DZBelow;
    return true;
}

void AssignGroupCoordinates(GroupArray& groups, const CReactionReadWork& work)
{
    bool missed = false;
    for (int i = 0; i < groups.GetSize(); ++i) {
        if (!PlaceGroup(*groups[i], i, work))
            missed = true;
    }
    if (missed)
        ShowImportWarning(ReportClass::Doubtful, "底层柱墙最大组合内力图需要的坐标数据没有找到，这会导致底层柱墙最大组合内力图显示\n"
                          "不正确，产生这个问题的原因可能是在Etabs中没有导出表[Point Coordinates]或表[Objects and Elements - Joints]。");
}

}  // namespace

int CSupportReactionStore::ReadSupportReactions(CADODataBase* pDatabase, int lengthCode, int forceCode)
{
    try {
        return ReadReactionTables(pDatabase, lengthCode, forceCode);
    } catch (const CADOException&) {
        // Reactions filed from tables read only in part would pass for a whole set.
        Clear();
        throw;
    }
}

int CSupportReactionStore::ReadReactionTables(CADODataBase* pDatabase, int lengthCode, int forceCode)
{
    CReactionReadWork work;
    CGroupList comboGroups(m_arComboGroups);
    CGroupList caseGroups(m_arLoadCaseGroups);
    DebugTrace("\n读取数据库和分析组织数据开始！\n");

    DebugTrace("---读取[Static Load Cases]表的信息开始---\n");
    ReadStaticLoadCases(pDatabase, work, *this);
    DebugTrace("通过读表[Static Load Cases]，一共得到了%d个记录。\n", static_cast<int>(work.staticCases.size()));
    DebugTrace("通过读表[Static Load Cases]，一共得到了%d个Type字段是\"DEAD\"的Case值。\n", m_arDeadLoadCases.GetSize());
    DebugTrace("通过读表[Static Load Cases]，一共得到了%d个Type字段是\"LIVE\"Case值。\n", m_arLiveLoadCases.GetSize());
    DebugTrace("---读取[Static Load Cases]表的信息完毕---\n\n");

    DebugTrace("---读取[Load Combinations]表中的辅助信息开始---\n");
    ReadLoadCombinations(pDatabase, work);
    DebugTrace("---读取[Load Combinations]表中的辅助信息完毕---\n\n");

    DebugTrace("---读取[Support Reactions]表的信息开始---\n");
    ReadReactions(pDatabase, lengthCode, forceCode, work, *this, comboGroups, caseGroups);
    if (m_arComboGroups.GetSize() == 0) {
        Clear();
        return 1;
    }
    if (m_arLoadCaseGroups.GetSize() == 0) {
        Clear();
        return 2;
    }
    DebugTrace("通过读数据库表[Support Reactions]，一共得到了%d个点数据组。\n",
               m_arComboGroups.GetSize() + m_arLoadCaseGroups.GetSize());
    DebugTrace("---读取[Support Reactions]表的信息完毕---\n\n");

    DebugTrace("---读取[Story Data]表的信息开始---\n");
    ReadStoryElevations(pDatabase, lengthCode, work);
    DebugTrace("通过读表[Story Data]，一共得到了%d个标高。\n", work.storyRows);
    DebugTrace("---读取[Story Data]表的信息完毕---\n\n");
    DebugTrace("---读取[Point Coordinates]表的信息开始---\n");
    ReadPlanPoints(pDatabase, lengthCode, work);
    DebugTrace("通过读表[Point Coordinates]，一共得到了%d个坐标记录。\n", work.pointRows);
    DebugTrace("---读取[Point Coordinates]表的信息完毕---\n\n");

    DebugTrace("---读取[Objects and Elements - Joints]表的信息开始---\n");
    ReadJoints(pDatabase, lengthCode, work);
    DebugTrace("通过读表[Objects and Elements - Joints]，一共得到了%d个坐标记录。\n", work.jointRows);
    DebugTrace("---读取[Objects and Elements - Joints]表的信息完毕---\n\n");

    DebugTrace("---获取点数据组的坐标数据现在开始---\n");
    AssignGroupCoordinates(m_arComboGroups, work);
    AssignGroupCoordinates(m_arLoadCaseGroups, work);
    DebugTrace("---获取点数据组的坐标数据现在结束---\n");
    DebugTrace("读取数据库和分析组织数据结束！\n\n");
    return 0;
}
