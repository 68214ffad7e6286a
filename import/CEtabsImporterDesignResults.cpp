// The design results of an export: the column and beam reinforcement of the concrete design, the
// seismic grades with the corner-column and transfer marks of the frame-design overwrites, the
// spandrel seismic grades, and the non-prismatic beams. Read once the spans are cut at their
// supports, from a second opening of the export's database.
#include "import/CEtabsImporter.h"
#include "import/DesignValueSteps.h"

#include "import/CModelImportContext.h"
#include "import/ImportMessages.h"
#include "import/SkippedRows.h"
#include "import/StoryLookup.h"
#include "import/db/CADODataBase.h"
#include "import/tables/CBeamSummarySet.h"
#include "import/tables/CColumnSummarySet.h"
#include "import/tables/CFrameDesignOverwritesOldSet.h"
#include "import/tables/CFrameDesignOverwritesSet.h"
#include "import/tables/CShearWallPreferencesSet.h"
#include "import/tables/CSpandrelOverwritesSet.h"
#include "model/kit/SeisGrade.h"
#include "model/members/RbBeamSpan.h"
#include "model/members/RbColumn.h"
#include "model/members/RbSpandrel.h"
#include "model/structure/RbDataObj.h"
#include "model/structure/RbStory.h"
#include "platform/Path.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>

namespace {

// A number column of the current row. The design summaries store their numbers in single
// precision, but some exports give them in double precision; either is taken, a null is 0, and so is
// a value that is no number. Read afresh for every row, so that a row never keeps a value of the row
// before. The column is found by name at the first row that reads it after each opening of the set,
// and then read by its position.
class CRowNumber
{
public:
    explicit CRowNumber(const char* column) : m_column(column) {}

    float Of(CTableRecordset& set)
    {
        if (m_openSerial != set.GetOpenSerial()) {
            m_position = set.FindColumn(m_column);
            m_openSerial = set.GetOpenSerial();
        }
        double value = 0.0;
        set.GetFieldValueAt(m_position, value);
        return static_cast<float>(value);
    }

private:
    const char* m_column;
    long m_openSerial = -1;
    int m_position = -1;
};

// Whether the row's story is null. The text member of a null is empty, so only an empty one needs
// the field itself.
bool RowStoryIsNull(CADORecordset& set, const CString& story)
{
    if (!story.IsEmpty())
        return false;
    CADOVariant raw;
    set.GetFieldValue("Story", raw);
    return raw.IsNull() != FALSE;
}

// Whole millimetres, truncated toward zero; held at the ends of the int range.
int TruncatedStation(float mm)
{
    if (!(mm > static_cast<float>(INT_MIN)))
        return mm < 0.0f ? INT_MIN : 0;
    if (!(mm < static_cast<float>(INT_MAX)))
        return INT_MAX;
    return static_cast<int>(mm);
}

// Announces the step and its table, then opens the table with each member's rows together in
// station order. FALSE, with the warning, for a table that is missing or empty.
bool OpenDesignSummary(const CModelImportContext& context, CTableRecordset& set, const char* announcement,
                       std::initializer_list<const char*> order)
{
    context.ShowMessage(announcement);
    const CString table = set.GetDefaultSQL();
    context.ShowTableText(table);
    if (context.HasTable(table) && set.OpenInOrder(table, order))
        return true;
    context.ShowMissingTable();
    return false;
}

// The seismic grade index of an overwrites row: the grade texts compared exactly, any other 0.
int OverwriteGradeIndex(const CString& grade)
{
    const int index = SeisGradeIndex(grade);
    return index > 0 && grade.Compare(SeisGradeName(index)) == 0 ? index : 0;
}

// Names as the model compares them: ASCII letters without case, two-byte pairs as they are.
std::string NameKey(CString name)
{
    name.MakeUpper();
    return std::string(name.c_str(), static_cast<size_t>(name.GetLength()));
}

// The stories and members that the rows of one design table name, found as the model finds them
// (stories and members by name ignoring case, the first match counting). The rows of a name that the
// model lacks are passed over and counted; Report tells each such name once with its count.
class CDesignRowTargets
{
public:
    CDesignRowTargets(const CModelImportContext& context, const CString& table)
        : m_stories(*context.pStructure), m_skipped(context.pNotification, table)
    {
    }

    RbStory* FindStory(const CString& name)
    {
        if (RbStory* story = m_stories.Find(name))
            return story;
        m_skipped.NoStory(name);
        return nullptr;
    }
    RbColumn* FindColumn(RbStory& story, const CString& name)
    {
        return Found(m_columns, story, story.GetColumnArray(), name, "柱");
    }
    RbBeamSpan* FindSpan(RbStory& story, const CString& name)
    {
        return Found(m_spans, story, story.GetBeamSpanArray(), name, "梁");
    }
    // The skipped rows of the table, once it has been read.
    void Report() { m_skipped.Report(); }

private:
    template <class T>
    using ByName = std::unordered_map<std::string, T*>;

    // The members of one kind by story, with the answer to the last name asked: a member's rows
    // come together, so most rows ask for the member of the row before.
    template <class T>
    struct Members
    {
        std::unordered_map<RbStory*, ByName<T>> byStory;
        RbStory* lastStory = nullptr;
        CString lastName;  // byte for byte as last asked
        T* lastFound = nullptr;
    };

    template <class T, class Array>
    T* Found(Members<T>& members, RbStory& story, Array& array, const CString& name, const char* kind)
    {
        if (members.lastStory != &story || name != members.lastName) {
            members.lastFound = Lookup(members.byStory, story, array, name);
            members.lastStory = &story;
            members.lastName = name;
        }
        if (members.lastFound == nullptr)
            m_skipped.NoMember(story.GetName(), kind, name);
        return members.lastFound;
    }

    template <class T, class Array>
    static T* Lookup(std::unordered_map<RbStory*, ByName<T>>& stories, RbStory& story, Array& members,
                     const CString& name)
    {
        auto built = stories.find(&story);
        if (built == stories.end()) {
            built = stories.emplace(&story, ByName<T>()).first;
            for (int i = 0; i < members.GetSize(); ++i)
                if (members[i] != nullptr)
                    built->second.emplace(NameKey(members[i]->GetName()), members[i]);
        }
        auto found = built->second.find(NameKey(name));
        return found != built->second.end() ? found->second : nullptr;
    }

    CStoryLookup m_stories;
    CSkippedRows m_skipped;
    Members<RbColumn> m_columns;
    Members<RbBeamSpan> m_spans;
};

// ---------------------------------------------------------------------------------------------
// Columns

// The rows of one column so far: one run of rows with the same story and column name.
struct CColumnRun
{
    CString key;   // story name, one blank, column name; empty before the first row
    float maxCorner = 0.0f;
    float maxMiddle = 0.0f;
    float maxAs = 0.0f;
    CString warnings;
    CString errors;
};

// The number columns that the column design reads beside the members, in reading order.
struct CColumnNumbers
{
    CRowNumber corner{"CornerRebarAs"};
    CRowNumber middle{"MidRebarAs"};
    CRowNumber as{"As"};
    CRowNumber vMajor{"VMajRebar"};
    CRowNumber vMinor{"VMinRebar"};
    CRowNumber axial{"N/fc*A"};
    CRowNumber lambdaMajor{"LambdaMajor"};
    CRowNumber lambdaMinor{"LambdaMinor"};
};

// Whether the run's key, compared as text, is story + " " + column, without forming that text for
// every row.
bool IsRunKey(const CString& key, const CString& story, const CString& column)
{
    const char* text = key.c_str();
    const size_t storyLength = std::strlen(story.c_str());
    // A story with a zero byte in it ends the compared text there: formed as it is compared.
    if (storyLength != static_cast<size_t>(story.GetLength()))
        return (story + " " + column).Compare(text) == 0;
    return std::strncmp(text, story.c_str(), storyLength) == 0 && text[storyLength] == ' ' &&
           std::strcmp(text + storyLength + 1, column.c_str()) == 0;
}

void ReportSlenderColumn(const CModelImportContext& context, const CColumnRun& run)
{
    if (!run.key.IsEmpty() && run.warnings.Find("k*L") >= 0)
        context.Report(ReportClass::Note, run.key + "是细长柱，k*L/r > 30 (参见GB50010 7.3.10条文说明)\n");
}

// Raises reinforcement value i to value when that is larger, unless the value marks no result.
void RaiseRein(RbBasic& member, int i, double value)
{
    const double current = member.GetRein(i);
    if (value > current && current > -1e-8)
        member.SetRein(i, value);
}

void RaiseV(RbBasic& member, int i, double value)
{
    if (value > member.GetV(i))
        member.SetV(i, value);
}

void ApplyColumnRow(RbColumn& column, CColumnSummarySet& set, CColumnNumbers& numbers, const CColumnRun& run,
                    WORD lengthCode)
{
    column.__AddAscRecToArray(AreaTimesCode(lengthCode, run.maxCorner));
    column.__AddAsmRecToArray(AreaTimesCode(lengthCode, run.maxMiddle));
    column.__SetSecID(set.SecID);
    column.SetWarnMsg(run.warnings);
    column.SetErrMsg(run.errors);
    column.SetAsForCircle(AreaTimesCode(lengthCode, run.maxAs));
    RaiseRein(column, 3, LengthTimesCode(lengthCode, numbers.vMajor.Of(set)));
    RaiseRein(column, 4, LengthTimesCode(lengthCode, numbers.vMinor.Of(set)));
    const float axial = numbers.axial.Of(set);
    if (axial > column.GetAxialFactor())
        column.SetAxialFactor(axial);
    RaiseV(column, 2, numbers.lambdaMajor.Of(set));
    RaiseV(column, 3, numbers.lambdaMinor.Of(set));
}

// ---------------------------------------------------------------------------------------------
// Overwrites

// Story, Line, LineType, SDGrade, ColLoc and TransObj of either layout.
template <class Set>
void ApplyOverwrites(const CModelImportContext& context, Set& set)
{
    CDesignRowTargets targets(context, set.GetDefaultSQL());
    for (set.MoveFirst(); !set.IsEOF(); set.MoveNext()) {
        if (RowStoryIsNull(set, set.Story))
            continue;
        RbStory* story = targets.FindStory(set.Story);
        if (story == nullptr)
            continue;
        const int grade = OverwriteGradeIndex(set.SDGrade);
        const bool transfer = set.TransObj.Compare("Yes") == 0;
        if (set.LineType.Compare("Beam") == 0) {
            if (RbBeamSpan* span = targets.FindSpan(*story, set.Line)) {
                span->SetV(1, grade);
                // The low five bits are the beam type; the flags above them stay.
                if (transfer)
                    span->SetType(static_cast<BYTE>((span->GetType() & 0xE0) | 4));
            }
        } else if (set.LineType.Compare("Column") == 0) {
            if (RbColumn* column = targets.FindColumn(*story, set.Line)) {
                column->SetV(1, grade);
                column->SetCornerFlag(set.ColLoc.Compare("Corner Column") == 0 ? 1 : 0);
                // The low nibble is the column kind; the non-concrete bit stays.
                column->SetType(static_cast<BYTE>((column->GetType() & 0xF0) | (transfer ? 2 : 1)));
            }
        }
    }
    targets.Report();
    set.Close();
}

// ---------------------------------------------------------------------------------------------
// Beams

// The rows of the span being read: its stations and the five value lists.
struct CBeamRun
{
    RbBeamSpan* span = nullptr;
    CArray<int, int> stations;
    CArray<double, double> values[5];
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// The frame

int CEtabsImporter::ReadDesignResults(const char* folder, const char* modelName)
{
    CImportBoxSinkScope boxes(m_pNotification);
    BeginProgress(7);
    const CString connect = ExportConnectionText(folder, modelName);
    // The opening that served the model serves its design results: a writer that committed since
    // cannot give them from another version of the file.
    std::unique_ptr<CADODataBase> held(std::move(m_pExport));
    if (!held || !held->IsOpen() || held->GetConnectionString() != connect)
        held.reset(new CADODataBase);
    CADODataBase& db = *held;
    return RunReadSteps(db, [&] {
        // The model was read from this database: one that no longer opens is a failure like any other.
        if (!db.IsOpen() && !db.Open(connect, "", ""))
            return 0;
        ReadDesignResultSteps(db);
        return 1;
    });
}

void CEtabsImporter::ReadDesignResultSteps(CADODataBase& db)
{
    const int columnsMet = ReadColumnDesign(db);
    SetColumnTotals(columnsMet);
    ReadFrameOverwrites(db);
    ReadBeamDesign(db);
    ReadSpandrelSeisGrades(db);
    FindNonprismaticBeams(db);
    StepProgress();
    EndProgress();
    db.Close();
}

// ---------------------------------------------------------------------------------------------
// Column reinforcement and totals

int CEtabsImporter::ReadColumnDesign(CADODataBase& db)
{
    const CModelImportContext context = StepContext(db);
    CColumnSummarySet set(&db);
    const CString table = set.GetDefaultSQL();
    if (!OpenDesignSummary(context, set, "读取柱配筋信息...\n", {"Story", "ColLine", "StnLoc"}))
        return 0;
    CDesignRowTargets targets(context, table);
    CColumnNumbers numbers;
    CColumnRun run;
    const RbColumn* previous = nullptr;
    int columnsMet = 0;
    for (set.MoveFirst(); !set.IsEOF(); set.MoveNext()) {
        if (RowStoryIsNull(set, set.Story))
            continue;
        RbStory* story = targets.FindStory(set.Story);
        RbColumn* column = story != nullptr ? targets.FindColumn(*story, set.ColLine) : nullptr;
        if (column == nullptr)
            continue;
        if (!IsRunKey(run.key, set.Story, set.ColLine)) {
            ReportSlenderColumn(context, run);
            run = CColumnRun();
            run.key = set.Story + " " + set.ColLine;
        }
        run.maxCorner = std::max(run.maxCorner, numbers.corner.Of(set));
        run.maxMiddle = std::max(run.maxMiddle, numbers.middle.Of(set));
        run.maxAs = std::max(run.maxAs, numbers.as.Of(set));
        run.warnings += set.WarnMsg;
        run.warnings += '@';
        run.errors += set.ErrMsg;
        run.errors += '@';
        ApplyColumnRow(*column, set, numbers, run, m_wLengthCode);
        if (column != previous) {
            ++columnsMet;
            previous = column;
        }
    }
    ReportSlenderColumn(context, run);
    targets.Report();
    set.Close();
    return columnsMet;
}

void CEtabsImporter::SetColumnTotals(int columnsMet)
{
    CMyArray<RbStory*, RbStory*>& stories = m_pOwner->m_arStories;
    int concrete = 0;
    for (int s = 0; s < stories.GetSize(); ++s) {
        CMyArray<RbColumn*, RbColumn*>& columns = stories[s]->GetColumnArray();
        for (int i = 0; i < columns.GetSize(); ++i)
            if (columns[i] != nullptr && columns[i]->GetConcreteMat() > 0)
                ++concrete;
    }
    if (concrete != columnsMet) {
        CString text;
        text.Format("混凝土柱的数量=%d, 与混凝土柱配筋结果记录数量=%d不相符.\n", concrete, columnsMet);
        Report(ReportClass::Doubtful, text);
    }
    for (int s = 0; s < stories.GetSize(); ++s) {
        CMyArray<RbColumn*, RbColumn*>& columns = stories[s]->GetColumnArray();
        for (int i = 0; i < columns.GetSize(); ++i) {
            RbColumn* column = columns[i];
            if (column == nullptr)
                continue;
            column->SetRein(0, column->GetAsx());
            column->SetRein(1, column->GetAsy());
            column->SetRein(2, column->GetAsc());
            // A circular section has no high half.
            if ((column->GetSize() >> 16) == 0)
                column->SetRein(0, column->GetAsForCircle());
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Seismic grades, corner columns and transfer members

void CEtabsImporter::ReadFrameOverwrites(CADODataBase& db)
{
    const CModelImportContext context = StepContext(db);
    context.ShowMessage("读取抗震等级信息...\n");
    // The 22-column layout came with 9.1.6; versions compare by their numbers ("9.1.10", "10.0").
    if (IsVersionAtLeast(GetEtabsVersion(), 9, 1, 6)) {
        CFrameDesignOverwritesSet set(&db);
        context.ShowTableText(set.GetDefaultSQL());
        if (context.HasTable(set.GetDefaultSQL()) && set.Open())
            ApplyOverwrites(context, set);
        else
            context.ShowMissingTable();
    } else {
        CFrameDesignOverwritesOldSet set(&db);
        context.ShowTableText(set.GetDefaultSQL());
        if (context.HasTable(set.GetDefaultSQL()) && set.Open())
            ApplyOverwrites(context, set);
    }
}

// ---------------------------------------------------------------------------------------------
// Beam reinforcement

void CEtabsImporter::StoreBeamTestPoints(RbBeamSpan* span, const CArray<int, int>& stations,
                                         const CArray<double, double> values[5])
{
    const CArray<double, double>* const columns[5] = {&values[0], &values[1], &values[2], &values[3], &values[4]};
    FillBeamTestPoints(span, stations, columns);
}

namespace {

void CloseBeamRun(CBeamRun& run)
{
    if (run.span == nullptr)
        return;
    CEtabsImporter::StoreBeamTestPoints(run.span, run.stations, run.values);
    for (unsigned int kind = 0; kind < 5; ++kind)
        run.span->ApplyRein(kind, run.stations, run.values[kind]);
    run.stations.RemoveAll();
    for (CArray<double, double>& values : run.values)
        values.RemoveAll();
    run.span = nullptr;
}

}  // namespace

void CEtabsImporter::ReadBeamDesign(CADODataBase& db)
{
    const CModelImportContext context = StepContext(db);
    CBeamSummarySet set(&db);
    const CString table = set.GetDefaultSQL();
    if (!OpenDesignSummary(context, set, "读取梁配筋信息...\n", {"Story", "BayID", "StnLoc"}))
        return;
    CDesignRowTargets targets(context, table);
    CBeamRun run;
    CRowNumber stnLocColumn("StnLoc"), asTop("AsTop"), asBot("AsBot"), tLngRebar("TLngRebar"), tTrnRebar("TTrnRebar"),
        vRebar("VRebar"), lambdaColumn("Lambda");
    const WORD L = m_wLengthCode;
    for (set.MoveFirst(); !set.IsEOF(); set.MoveNext()) {
        if (RowStoryIsNull(set, set.Story))
            continue;
        RbStory* story = targets.FindStory(set.Story);
        RbBeamSpan* span = story != nullptr ? targets.FindSpan(*story, set.BayID) : nullptr;
        if (span == nullptr)
            continue;
        if (set.Status.CompareNoCase("See ErrMsg") == 0)
            span->SetErrMsg(set.ErrMsg);
        if (span != run.span) {
            CloseBeamRun(run);
            run.span = span;
        }
        const float stnLoc = stnLocColumn.Of(set);
        run.stations.Add(TruncatedStation(LengthTimesCode(L, stnLoc)));
        const bool usable = set.Status.CompareNoCase("No Message") == 0;
        const double values[5] = {
            AreaTimesCode(L, asTop.Of(set)), AreaTimesCode(L, asBot.Of(set)), AreaTimesCode(L, tLngRebar.Of(set)),
            LengthTimesCode(L, tTrnRebar.Of(set)), LengthTimesCode(L, vRebar.Of(set)),
        };
        for (int kind = 0; kind < 5; ++kind)
            run.values[kind].Add(usable ? values[kind] : -1.0);
        if (!usable) {
            CString text;
            text.Format("警告：%s: Story=%s, BayID=%s, StnLoc=%g, ErrMsg=%s. 请检查ETABS模型数据!", table.c_str(),
                        set.Story.c_str(), set.BayID.c_str(), static_cast<double>(stnLoc), set.ErrMsg.c_str());
            context.Report(ReportClass::Doubtful, text);
        }
        const float lambda = lambdaColumn.Of(set);
        if (span->GetV(2) < lambda) {
            span->SetV(2, lambda);
            span->SetV(3, lambda);
        }
    }
    CloseBeamRun(run);
    targets.Report();
    set.Close();
}

// ---------------------------------------------------------------------------------------------
// Spandrel seismic grades

void CEtabsImporter::ReadSpandrelSeisGrades(CADODataBase& db)
{
    const CModelImportContext context = StepContext(db);
    RbStructure& structure = *m_pOwner;
    CSpandrelOverwritesSet set(&db);
    context.ShowTableText(set.GetDefaultSQL());
    if (context.HasTable(set.GetDefaultSQL()) && set.Open()) {
        for (set.MoveFirst(); !set.IsEOF(); set.MoveNext()) {
            const LONG index = structure.GetStoryIndexByName(set.Story);
            if (index == RbStructure::kNoStory)
                continue;
            CQuilArray<RbSpandrel*, RbSpandrel*>& spandrels = structure.m_arStories[index]->GetSpandrelArray();
            for (int i = 0; i < spandrels.GetSize(); ++i) {
                // A row names its spandrel by the spandrel label, which the pieces and joined spandrels keep.
                if (spandrels[i] != nullptr && _mbsicmp(spandrels[i]->m_strSpandrelLabel, set.SpandLbl) == 0) {
                    spandrels[i]->SetSeisGrade(set.SeisGrade, 1);
                    break;
                }
            }
        }
        set.Close();
    } else {
        context.ShowMissingTable();
    }

    // Spandrels without a grade of their own take the shear-wall design's.
    CString grade = "Non Seismic";
    CShearWallPreferencesSet preferences(&db);
    context.ShowTableText(preferences.GetDefaultSQL());
    if (context.HasTable(preferences.GetDefaultSQL()) && preferences.Open()) {
        grade = preferences.SeisGrade;
        preferences.Close();
    } else {
        context.ShowMissingTable();
    }
    for (int s = 0; s < structure.m_arStories.GetSize(); ++s) {
        CQuilArray<RbSpandrel*, RbSpandrel*>& spandrels = structure.m_arStories[s]->GetSpandrelArray();
        for (int i = 0; i < spandrels.GetSize(); ++i) {
            RbSpandrel* spandrel = spandrels[i];
            if (spandrel != nullptr &&
                (spandrel->GetSeisGrade().IsEmpty() || spandrel->GetSeisGrade().CompareNoCase("ProgCalc") == 0))
                spandrel->SetSeisGrade(grade, 1);
        }
    }
}
