#include "import/CModelImportContext.h"

#include "import/tables/TableExists.h"
#include "model/structure/CNotification.h"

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

WORD TruncatedDimension(double mm)
{
    if (!(mm > 0.0)) return 0;
    if (mm >= 65535.0) return 65535;
    return static_cast<WORD>(mm);
}
