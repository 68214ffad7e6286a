/*
 * Converts database units to N and mm, guards numbers before they become integer model fields, and
 * words the notices the import steps send. Status text and progress go straight to the sink and
 * vanish when it is null, while warnings pass through Report with a class. The row checks share
 * the free functions NumberFits and SizeFits and one warning builder. Nothing here changes the
 * context, so a step may call these methods in any order.
 */
#include "import/CModelImportContext.h"

#include "import/db/CADODataBase.h"
#include "import/db/CTableRecordset.h"
#include "import/tables/TableExists.h"
#include "model/structure/CNotification.h"
#include "platform/CException.h"

#include <cmath>

float CModelImportContext::Strength(float value) const
{
    // With codes 1000 and 1000, 20000 becomes 20000 * 1000 / 1000000 = 20 N/mm2. The squared code
    // is an int product, and 1000000 fits it.
    return value * wForceCode / (wLengthCode * wLengthCode);
}

void CModelImportContext::ShowTableText(const CString& bracketedTable) const
{
    CString text;
    // The cast hands the variadic Format a plain char pointer instead of a class object.
    text.Format("正在读取表%s...\n", static_cast<const char*>(bracketedTable));
    ShowMessage(text);
}

void CModelImportContext::ShowMissingTable() const { Report(ReportClass::Note, "警告：该表不存在或为空"); }

void CModelImportContext::ShowMessage(const char* text) const
{
    if (pNotification) pNotification->ShowMessage(text);
}

void CModelImportContext::Report(ReportClass kind, const char* text) const
{
    SendReport(pNotification, kind, text);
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

bool NumberFits(WORD code, float value)
{
    // Formed as the steps form it, then held against the 32-bit range.
    const double mm = LengthTimesCode(code, value);
    // Both bounds are exclusive because a fraction is cut off later: -2147483648 still fits,
    // 2147483648 does not. A float product that overflowed is infinite and fails isfinite, as does
    // NaN.
    return std::isfinite(mm) && mm > -2147483649.0 && mm < 2147483648.0;
}

bool SizeFits(WORD code, float value, bool positive)
{
    const double mm = LengthTimesCode(code, value);
    // 65535.9 passes, since truncation leaves 65535; 65536 would not fit 16 bits.
    return std::isfinite(mm) && (positive ? mm > 0.0 : mm >= 0.0) && mm < 65536.0;
}

void CModelImportContext::ShowRefusedNumber(const CString& bracketedTable, int row, const CString& label,
                                            const tagRowNumber& number, const char* reason,
                                            const char* consequence) const
{
    CString which;
    if (label.IsEmpty())
        which.Format("第%d行", row);
    else
        which.Format("第%d行（%s）", row, label.c_str());
    CString text;
    text.Format("警告：表%s%s的%s为%g，%s，%s\n", bracketedTable.c_str(), which.c_str(), number.column,
                static_cast<double>(number.value), reason, consequence);
    Report(ReportClass::Doubtful, text);
}

BOOL CModelImportContext::RowNumbersFit(const CString& bracketedTable, int row, const CString& label,
                                        std::initializer_list<tagRowNumber> numbers, WORD code) const
{
    // Stops at the first bad number, so a row yields at most one warning; an empty list passes.
    for (const tagRowNumber& number : numbers) {
        if (NumberFits(code, number.value)) continue;
        ShowRefusedNumber(bracketedTable, row, label, number, "不是有限数或超出模型的32位毫米范围", "跳过该行");
        return FALSE;
    }
    return TRUE;
}

BOOL CModelImportContext::RowSizesFit(const CString& bracketedTable, int row, const CString& label,
                                      std::initializer_list<tagRowNumber> sizes, bool positive) const
{
    for (const tagRowNumber& size : sizes) {
        if (SizeFits(wLengthCode, size.value, positive)) continue;
        ShowRefusedNumber(bracketedTable, row, label, size,
                          positive ? "不是正的有限数或超出模型的16位毫米尺寸范围"
                                   : "不是非负的有限数或超出模型的16位毫米尺寸范围",
                          "跳过该行");
        return FALSE;
    }
    return TRUE;
}

BOOL CModelImportContext::HasTable(const CString& bracketedTable) const
{
    return TableExists(pDatabase, bracketedTable);
}

BOOL CModelImportContext::OpenStrictTable(CTableRecordset& rs) const
{
    // The existence test comes first, so Open is never tried on a table that is absent.
    if (HasTable(rs.GetDefaultSQL()) && rs.Open()) return TRUE;
    // The layer opens every table it has, or raises a database error; with the database still
    // open, a table that gave no row is an empty one.
    if (pDatabase == nullptr || !pDatabase->IsOpen()) AfxThrowUserException();
    ShowMissingTable();
    return FALSE;
}

WORD TruncatedDimension(double mm)
{
    // Written as a negation so that NaN, which fails every comparison, also gives 0.
    if (!(mm > 0.0)) return 0;
    // Must precede the cast, because converting a double beyond the WORD range is undefined: 70000
    // gives 65535, 250.9 gives 250.
    if (mm >= 65535.0) return 65535;
    return static_cast<WORD>(mm);
}
