#include "import/CModelImportContext.h"

#include "import/db/CADODataBase.h"
#include "import/db/CTableRecordset.h"
#include "import/tables/TableExists.h"
#include "model/structure/CNotification.h"
#include "platform/CException.h"

float CModelImportContext::Strength(float value) const
{
    return value * wForceCode / (wLengthCode * wLengthCode);
}

void CModelImportContext::ShowTableText(const CString& bracketedTable) const
{
    CString text;
    text.Format("正在读取表%s...\n", static_cast<const char*>(bracketedTable));
    ShowMessage(text);
}

void CModelImportContext::ShowMissingTable() const { ShowMessage("警告：该表不存在或为空"); }

void CModelImportContext::ShowMessage(const char* text) const
{
    if (pNotification) pNotification->ShowMessage(text);
}

void CModelImportContext::BeginProgress(int steps) const
{
    if (pNotification) pNotification->BeginProgress(steps);
}

void CModelImportContext::StepProgress() const
{
    if (pNotification) pNotification->StepProgress();
}

void CModelImportContext::EndProgress() const
{
    if (pNotification) pNotification->EndProgress();
}

BOOL CModelImportContext::HasTable(const CString& bracketedTable) const
{
    return TableExists(pDatabase, bracketedTable);
}

BOOL CModelImportContext::OpenStrictTable(CTableRecordset& rs) const
{
    if (HasTable(rs.GetDefaultSQL()) && rs.Open()) return TRUE;
    // The layer opens every table it has, or raises a database error; with the database still
    // open, a table that gave no row is an empty one.
    if (pDatabase == nullptr || !pDatabase->IsOpen()) AfxThrowUserException();
    ShowMissingTable();
    return FALSE;
}

WORD TruncatedDimension(double mm)
{
    if (!(mm > 0.0)) return 0;
    if (mm >= 65535.0) return 65535;
    return static_cast<WORD>(mm);
}
