/*
 * Sets up and tears down the state that the steps of one import share, and gives them their common
 * services. StepContext hands the database, the structure, the sink and the current units to the
 * table readers. The checks decide whether an export can be read at all and compare its version by
 * numbers. The notification helpers pass progress and messages to the host's sink and do nothing
 * without one, while field-read warnings are filtered through a set, so that several readers of
 * one import do not repeat them.
 */
#include "import/CEtabsImporter.h"

#include "import/ImportMessages.h"
#include "import/ImportState.h"
#include "import/db/CADOConnection.h"
#include "import/db/CADODataBase.h"
#include "import/tables/CControlParametersSet.h"
#include "import/tables/CFrameSectionPropertiesSet.h"
#include "import/tables/CMaterialPropertiesSet.h"
#include "import/tables/CPointCoordinatesSet.h"
#include "import/tables/CStoryDataSet.h"
#include "import/tables/TableExists.h"
#include "model/structure/RbDataObj.h"
#include "model/members/RbBeamSpan.h"
#include "model/members/RbColumn.h"
#include "model/members/RbSpandrel.h"
#include "model/members/RbWall.h"
#include "model/structure/CNotification.h"
#include "model/structure/CSectionRecord.h"
#include "platform/Encoding.h"
#include "platform/Runtime.h"

#include <algorithm>
#include <cstring>

CEtabsImporter::CEtabsImporter(RbDataObj* owner)
    : m_pOwner(owner),
      m_nGradeSwitch(0),
      m_wLengthCode(1),
      m_wForceCode(1),
      m_fCentimetreFactor(1.0f),
      m_pNotification(nullptr)
{
}

// The load cases and spandrel pieces are held in arrays of bare pointers, whose own destructors
// would free the pointers but not the objects, so both need an explicit delete here.
CEtabsImporter::~CEtabsImporter()
{
    m_pExport.reset();
    DeleteLoadCases();
    DeleteUnplacedSpandrelPieces();
}

void CEtabsImporter::DeleteLoadCases()
{
    // The list is emptied after the deletes, so a second call, such as the destructor's, finds
    // nothing left to delete.
    for (int i = 0; i < m_arLoadCases.GetSize(); ++i) delete m_arLoadCases[i];
    m_arLoadCases.RemoveAll();
}

// The units are copied as they stand at the call: a context made before the control parameters set
// them keeps the old codes.
CModelImportContext CEtabsImporter::StepContext(CADODataBase& db) const
{
    CModelImportContext context;
    context.pDatabase = &db;
    context.pStructure = m_pOwner;
    context.pNotification = m_pNotification;
    context.wLengthCode = m_wLengthCode;
    context.wForceCode = m_wForceCode;
    return context;
}

void CEtabsImporter::ResetImporter()
{
    m_arBeamTemplates.DeleteAll();
    m_arColumnTemplates.DeleteAll();
    m_arWallTemplates.DeleteAll();
    m_arShellSections.DeleteAll();
    m_arWallConnectivity.RemoveAll();
    m_designLists.RemoveAll();
    m_wLengthCode = 1;
    m_nGradeSwitch = 0;
    // Dropping the held database makes a later ReadDesignResults open the file itself.
    m_pExport.reset();
}

// ---------------------------------------------------------------------------------------------
// Checks

BOOL CEtabsImporter::CheckRequiredTables(CADODataBase* pDatabase)
{
    // The row objects serve only for their table names; none is opened.
    const CString names[] = {
        CControlParametersSet(pDatabase).GetDefaultSQL(),
        CStoryDataSet(pDatabase).GetDefaultSQL(),
        CMaterialPropertiesSet(pDatabase).GetDefaultSQL(),
        CPointCoordinatesSet(pDatabase).GetDefaultSQL(),
        CFrameSectionPropertiesSet(pDatabase).GetDefaultSQL(),
    };
    // Stops at the first gap, so with several tables missing only the earliest in the list is
    // named.
    for (const CString& name : names) {
        if (TableExists(pDatabase, name))
            continue;
        ShowImportBox(ReportClass::Error, "导入数据库中没有" + name + "，无法进行后处理！");
        pDatabase->Close();
        return FALSE;
    }
    return TRUE;
}

// Numbers are compared because text order fails: "9.1.10" against 9, 1, 6 ties on 9 and 1, then 10
// >= 6 gives true, though as text it sorts before "9.1.6".
bool CEtabsImporter::IsVersionAtLeast(CString version, int major, int minor, int patch)
{
    CString parts[3];
    int firstDot = version.Find('.');
    if (firstDot < 0) {
        parts[0] = version;
    } else {
        parts[0] = version.Left(firstDot);
        int secondDot = version.Find('.', firstDot + 1);
        if (secondDot < 0) {
            parts[1] = version.Mid(firstDot + 1);
        } else {
            parts[1] = version.Mid(firstDot + 1, secondDot - firstDot - 1);
            parts[2] = version.Mid(secondDot + 1);
        }
    }
    const int wanted[3] = {major, minor, patch};
    // The first unequal part settles the answer: "10.0" against 9, 1, 6 is true at 10 > 9,
    // whatever follows.
    for (int i = 0; i < 2; ++i) {
        int value = RcAtoi(parts[i]);
        if (value != wanted[i])
            return value > wanted[i];
    }
    return RcAtoi(parts[2]) >= patch;
}

CString CEtabsImporter::GetEtabsVersion()
{
    return ImportState().strEtabsVersion;
}

// ---------------------------------------------------------------------------------------------
// Array utilities

void CEtabsImporter::SortStoryLevels(CArray<tagStoryLevelData, const tagStoryLevelData&>* levels)
{
    if (levels == nullptr || levels->GetSize() < 2)
        return;
    std::vector<tagStoryLevelData> sorted(levels->GetData(), levels->GetData() + levels->GetSize());
    // Elevations are compared exactly, since a tolerance could make the ordering inconsistent,
    // which the sort does not allow. Length before bytes puts "STORY2" ahead of "STORY10".
    std::stable_sort(sorted.begin(), sorted.end(), [](const tagStoryLevelData& a, const tagStoryLevelData& b) {
        if (a.dElevation != b.dElevation)
            return a.dElevation < b.dElevation;
        if (a.strName.GetLength() != b.strName.GetLength())
            return a.strName.GetLength() < b.strName.GetLength();
        return _mbscmp(a.strName, b.strName) < 0;
    });
    for (int i = 0; i < levels->GetSize(); ++i)
        levels->SetAt(i, sorted[static_cast<size_t>(i)]);
}

// ---------------------------------------------------------------------------------------------
// Notification

void CEtabsImporter::Notify(const char* text) const
{
    if (m_pNotification != nullptr)
        m_pNotification->ShowMessage(text);
}

void CEtabsImporter::Report(ReportClass kind, const char* text) const
{
    SendReport(m_pNotification, kind, text);
}

void CEtabsImporter::NotifyReadingTable(const char* bracketedName) const
{
    if (m_pNotification == nullptr)
        return;
    CString text;
    text.Format("正在读取表%s...\n", bracketedName);
    m_pNotification->ShowMessage(text);
}

void CEtabsImporter::ReportFieldReadFailures(const CADODataBase& db)
{
    if (!db.GetConnection())
        return;
    for (const CFieldReadFailure& failure : db.GetConnection()->GetFieldReadFailures()) {
        CString text;
        if (failure.notANumber)
            text.Format("警告：表%s的字段“%s”（存储类型%s）中有不是数字的文本，这些值未能读取！", failure.table.c_str(),
                        failure.column.c_str(), failure.storedType.c_str());
        else
            text.Format("警告：表%s的字段“%s”的存储类型为%s，不能按单精度数读取，其值未能读取！", failure.table.c_str(),
                        failure.column.c_str(), failure.storedType.IsEmpty() ? "表达式" : failure.storedType.c_str());
        // The whole message is the key, and insert reports true only the first time, so a repeated
        // call stays silent about failures already told.
        if (m_reportedFieldFailures.insert(text.c_str()).second)
            Report(ReportClass::Doubtful, text);
    }
    // The row number is part of the message, so each refused row of a field gets its own warning.
    for (const CRefusedText& refused : db.GetConnection()->GetRefusedTexts()) {
        CString text;
        text.Format("警告：表[%s]第%ld行的字段“%s”中的文本多于%ld个字符，长于模型的任何字段所能存放的，未予读取！",
                    Utf8ToGbk(refused.table).c_str(), refused.row, Utf8ToGbk(refused.column).c_str(), kLongestText);
        if (m_reportedFieldFailures.insert(text.c_str()).second)
            Report(ReportClass::Doubtful, text);
    }
}

void CEtabsImporter::BeginProgress(int steps) const
{
    if (m_pNotification != nullptr)
        m_pNotification->BeginProgress(steps);
}

void CEtabsImporter::StepProgress() const
{
    if (m_pNotification != nullptr)
        m_pNotification->StepProgress();
}

void CEtabsImporter::EndProgress() const
{
    if (m_pNotification != nullptr)
        m_pNotification->EndProgress();
}
