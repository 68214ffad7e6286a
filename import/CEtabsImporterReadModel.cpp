// The model import's frame (the database, the order of the steps, the exception frame) and its
// first steps: the control parameters with the version and unit rules, the support reactions and
// the stories.
#include "import/CEtabsImporter.h"

#include "import/CModelImportContext.h"
#include "import/ImportMessages.h"
#include "import/ImportState.h"
#include "import/ModelImportWarnings.h"
#include "import/SkippedRows.h"
#include "import/db/CADODataBase.h"
#include "import/db/CADOException.h"
#include "import/tables/CControlParametersSet.h"
#include "import/tables/CStoryDataSet.h"
#include "model/kit/GeUtils.h"
#include "model/structure/RbDataObj.h"
#include "model/structure/RbModelState.h"
#include "model/structure/RbStory.h"
#include "platform/CException.h"
#include "platform/MessageBox.h"
#include "platform/Path.h"

#include <cmath>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace {

// The story numbers are bytes.
const int kMaxStories = 255;
const double kMaxStoryHeight = 65535.0;   // mm: the height is a 16-bit word

const char kComboQuestion[] =
    "在ETABS中输出mdb时您可能没有选择输出所有荷载组合,如果您选择是则\n"
    "导入数据库操作现在结束,您去ETABS重新生成mdb文件,如果您选择否则\n"
    "导入数据库操作继续进行,但是柱墙组合内力图不可用。";
const char kCaseQuestion[] =
    "在ETABS中输出mdb时您可能没有选择输出所有荷载工况,如果您选择是则\n"
    "导入数据库操作现在结束,您去ETABS重新生成mdb文件,如果您选择否则\n"
    "导入数据库操作继续进行,但是柱墙组合内力图不可用。";

// A required table that opens without rows cannot be imported either; the user is told which.
void OpenRequiredTable(CTableRecordset& set, const CString& sql, const CString& table)
{
    if (set.Open(sql))
        return;
    ShowImportBox(ReportClass::Error, "导入数据库中表" + table + "为空，无法进行后处理！");
    AfxThrowUserException();
}

// Refuses the export: the user is told why, and the import stops.
[[noreturn]] void RefuseExport(const CString& text)
{
    ShowImportBox(ReportClass::Error, text);
    AfxThrowUserException();
}

}  // namespace

int CEtabsImporter::ReadModel(const char* folder, const char* modelName)
{
    CImportBoxSinkScope boxes(m_pNotification);
    Notify("Read Data From Etabs2");
    BeginProgress(9);
    Notify("读取模型信息...\n");
    m_pExport.reset(new CADODataBase);
    CADODataBase& db = *m_pExport;
    const int result = RunReadSteps(db, [&] { return ReadModelSteps(db, folder ? folder : "", modelName ? modelName : ""); });
    if (result == 0)
        m_pExport.reset();
    DeleteLoadCases();
    return result;
}

int CEtabsImporter::RunReadSteps(CADODataBase& db, const std::function<int()>& steps)
{
    try {
        const int result = steps();
        // A table the steps read only in part is read through, so that damage anywhere in it
        // ends the import as damage in the rows read does.
        if (result != 0)
            db.ReadThroughUnreadTables();
        ReportFieldReadFailures(db);
        return result;
    } catch (const CADOException& e) {
        ShowDatabaseError(e.GetText());
    } catch (const CMemoryException&) {
        ReportImportMemoryException();
    } catch (const std::bad_alloc&) {
        ReportImportMemoryException();
    } catch (const CUserException&) {
        // The step that stopped the import has told the user why.
    } catch (const CException& e) {
        ShowDatabaseError(e.GetText());
    } catch (const std::exception& e) {
        ShowDatabaseError(e.what());
    }
    ReportFieldReadFailures(db);
    return 0;
}

CString CEtabsImporter::ExportConnectionText(const char* folder, const char* modelName)
{
    const CString path = JoinModelPath(folder ? folder : "", CString(modelName ? modelName : "") + ".mdb");
    CString connect;
    connect.Format("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=%s", path.c_str());
    return connect;
}

int CEtabsImporter::ReadModelSteps(CADODataBase& db, const char* folder, const char* modelName)
{
    if (!db.Open(ExportConnectionText(folder, modelName), "", ""))
        return 0;
    if (!CheckRequiredTables(&db))
        return 0;
    if (!ReadControlParameters(db))
        return 0;
    if (!ReadSupportReactionsStep(db))
        return 0;
    ReadStories(db);
    if (!ReadGridSystems(db) || !ReadLoadCasesAndSections(db) || !ReadPointsAndFrameMembers(db) ||
        !ReadWallsAndSpandrelPieces(db) || !ReadMeshAxesAndLoads(db) || !ReadPierAndSpandrelDesign(db) ||
        !ReadLateTables(db))
        return 0;
    WarnAboutEmptyModel(StepContext(db));
    // Kept open: the design results are read from this same opening.
    EndProgress();
    return 1;
}

// ---------------------------------------------------------------------------------------------
// Step 1: control parameters

int CEtabsImporter::ReadControlParameters(CADODataBase& db)
{
    CControlParametersSet set(&db);
    const CString table = set.GetDefaultSQL();
    NotifyReadingTable(table);
    OpenRequiredTable(set, CString(), table);
    if (set.IsBOF() && set.IsEOF())
        return 0;
    if (set.ProgramName.Compare("ETABS") != 0)
        RefuseExport("导入的mdb不是由ETABS生成的，无法导入！");
    ImportState().strEtabsVersion = set.Version;
    ImportState().strEtabsUnits = set.CurrUnits;
    ModelState().fMergeTol = set.MergeTol;
    if (!IsVersionAtLeast(set.Version, 9, 0, 9)) {
        ShowImportBox(ReportClass::Error, "非9.0.9版本及以上版本mdb，无法导入！");
        set.Close();
        db.Close();
        return 0;
    }
    if (!ApplyUnits(set.Version, set.CurrUnits)) {
        set.Close();
        db.Close();
        return 0;
    }
    // The model's coordinates are millimetres, and so is the tolerance that compares them. One that
    // is negative or past the coordinates' range would merge no point or every point: it is not
    // taken, and points merge only where they meet.
    if (NumberFits(m_wLengthCode, set.MergeTol) && set.MergeTol >= 0.0f) {
        ModelState().fMergeTol = LengthTimesCode(m_wLengthCode, set.MergeTol);
    } else {
        StepContext(db).ShowRefusedNumber(table, 1, CString(), {"MergeTol", set.MergeTol},
                                          "不是非负的有限数或超出模型的32位毫米范围", "按0采用");
        ModelState().fMergeTol = 0.0f;
    }
    set.Close();
    return 1;
}

// CurrUnits reads "force-length" (KN-M); the length rule is applied before the force rule.
int CEtabsImporter::ApplyUnits(const CString& version, const CString& units)
{
    const int dash = units.Find('-');
    if (dash < 0) {
        ShowImportBox(ReportClass::Error, "不可识别的度量单位", MB_OK | MB_ICONWARNING);
        AfxThrowUserException();
    }
    const CString force = units.Left(dash);
    const CString length = units.Mid(dash + 1);
    const bool from920 = IsVersionAtLeast(version, 9, 2, 0);

    if (length.CompareNoCase("MM") != 0 && !from920) {
        ShowImportBox(ReportClass::Error, "在低于9.2.0版本的Mdb中,长度单位只允许使用mm,请重新生成Mdb!");
        return 0;
    }
    if (length.CompareNoCase("M") == 0) {
        m_wLengthCode = 1000;
        m_fCentimetreFactor = 100.0f;
    } else if (length.CompareNoCase("MM") == 0) {
        m_wLengthCode = 1;
        m_fCentimetreFactor = 0.1f;
    } else if (length.CompareNoCase("CM") == 0) {
        m_wLengthCode = 10;
        m_fCentimetreFactor = 1.0f;
    } else {
        ShowImportBox(ReportClass::Error, "导入长度单位不能接受，请重新生成容许长度单位的mdb导入!");
        return 0;
    }

    if (force.CompareNoCase("N") != 0 && !from920) {
        ShowImportBox(ReportClass::Error, "在低于9.2.0版本的Mdb中,力的单位只容许使用N，请重新生成mdb!");
        return 0;
    }
    if (force.CompareNoCase("N") == 0) {
        m_wForceCode = 1;
    } else if (force.CompareNoCase("KN") == 0) {
        m_wForceCode = 1000;
    } else {
        ShowImportBox(ReportClass::Error, "导入的数据库中力的单位只能是N或KN，请重新生成mdb再次导入！");
        return 0;
    }
    return 1;
}

// ---------------------------------------------------------------------------------------------
// Step 2: support reactions

int CEtabsImporter::ReadSupportReactionsStep(CADODataBase& db)
{
    int result = m_pOwner->m_supportReactions.ReadSupportReactions(&db, m_wLengthCode, m_wForceCode);
    if (result != 1 && result != 2)
        return 1;
    if (AskImportQuestion(result == 1 ? kComboQuestion : kCaseQuestion) != IDYES)
        return 1;
    db.Close();
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Step 3: stories

void CEtabsImporter::ReadStories(CADODataBase& db)
{
    CStoryDataSet set(&db);
    const CString table = set.GetDefaultSQL();
    NotifyReadingTable(table);
    CString sql;
    sql.Format("SELECT * FROM %s ORDER BY Elevation DESC", table.c_str());
    OpenRequiredTable(set, sql, table);

    CMyArray<RbStory*, RbStory*>& stories = m_pOwner->m_arStories;
    m_pOwner->m_arStoryLevels.RemoveAll();
    BYTE group = 0;
    std::vector<std::pair<CString, CString>> pending;   // (story, the story it is similar to)

    const CModelImportContext context = StepContext(db);
    // Two rows of one name at one elevation are one story given twice, which would double the
    // stories; rows of one name at two elevations are two stories and are said after the table.
    CSkippedRows repeated(context.pNotification, table);
    int row = 0;
    set.MoveFirst();
    while (!set.IsEOF()) {
        ++row;
        // The base level is the structure's 32-bit base elevation; one the model cannot hold leaves
        // the base where it was.
        if (set.Story.CompareNoCase("BASE") == 0 &&
            !context.RowLengthsFit(table, row, set.Story, {{"Elevation", set.Elevation}})) {
            set.MoveNext();
            continue;
        }
        CString elevation;
        elevation.Format("%.9g", static_cast<double>(set.Elevation));
        if (repeated.Repeated({{"Story", set.Story}, {"Elevation", elevation}}, true)) {
            set.MoveNext();
            continue;
        }
        tagStoryLevelData level;
        level.strName = set.Story;
        level.dHeight = LengthTimesCode(m_wLengthCode, set.Height);
        level.dElevation = LengthTimesCode(m_wLengthCode, set.Elevation);
        level.nMarker = 2;
        m_pOwner->m_arStoryLevels.Add(level);

        if (set.Story.CompareNoCase("BASE") == 0) {
            m_pOwner->SetBase(TruncatedToInt(LengthTimesCode(m_wLengthCode, set.Elevation)));
            set.MoveNext();
            continue;
        }
        const double height = LengthTimesCode(m_wLengthCode, set.Height) + 0.5;
        if (!(height >= 0.0 && height < kMaxStoryHeight + 1.0))
            RefuseExport("楼层" + set.Story + "的层高不在0到65535mm之间，无法导入！");
        if (stories.GetSize() >= kMaxStories)
            RefuseExport("楼层数超过255层，无法导入！");

        std::unique_ptr<RbStory> made(new RbStory(m_pOwner));
        stories.InsertAt(0, made.get());
        RbStory* story = made.release();
        story->SetName(set.Story);
        tagStoryLevel& data = story->GetLevel();
        data.wHeight = static_cast<WORD>(height);
        data.byImported = 1;
        if (set.SimilarTo.Compare("None") == 0) {
            data.bySimilar = ++group;
        } else if (RbStory* similar = stories.FindByName(set.SimilarTo)) {
            data.bySimilar = similar->GetLevel().bySimilar;
        } else {
            data.bySimilar = 0;
            pending.emplace_back(set.Story, set.SimilarTo);
        }
        set.MoveNext();
    }

    // Stories similar to one further down the table take its group once every group is known.
    for (auto it = pending.rbegin(); it != pending.rend(); ++it) {
        RbStory* story = stories.FindByName(it->first);
        RbStory* similar = stories.FindByName(it->second);
        if (story != nullptr && similar != nullptr)
            story->GetLevel().bySimilar = similar->GetLevel().bySimilar;
    }
    // The groups were counted from the top; number them from the bottom.
    for (int i = 0; i < stories.GetSize(); ++i) {
        BYTE& similar = stories[i]->GetLevel().bySimilar;
        similar = static_cast<BYTE>(group - similar + 1);
    }
    NumberStories();
    repeated.Report();
    set.Close();
    WarnAboutStories(context);
}

void CEtabsImporter::NumberStories()
{
    CMyArray<RbStory*, RbStory*>& stories = m_pOwner->m_arStories;
    for (int i = stories.GetSize() - 1; i >= 0; --i) {
        tagStoryLevel& data = stories[i]->GetLevel();
        data.byNumber = static_cast<BYTE>(i + 1);
        data.byBelow = static_cast<BYTE>(i);
    }
}
