// CModelImportContext: what every step of the model import shares: the open export database, the
// structure being filled, the host's sink and the unit codes of the database, with the unit
// conversions and the notification texts that the steps send before and instead of a table.
#pragma once

#include "model/structure/CNotification.h"
#include "platform/CString.h"
#include "platform/Types.h"

#include <initializer_list>

class CADODataBase;
class CTableRecordset;
class RbStructure;

// A database length in mm. The export's numbers are single precision and the code a small integer,
// so the product is formed in float: 0.7 m gives 700 mm, where double arithmetic would give
// 699.99998 and a truncated 699. Every "length code x number" of the import goes through here.
inline float LengthTimesCode(WORD lengthCode, float value) { return lengthCode * value; }
// TRUE when the number times code (LengthTimesCode) is finite and within the range of the model's
// 32-bit millimetre fields.
bool NumberFits(WORD code, float value);
// TRUE when the number times code is a finite size the model's 16-bit millimetre dimensions hold
// (from 0 up to, not including, 65536 mm); with positive, 0 is refused too.
bool SizeFits(WORD code, float value, bool positive);

// One number of a table row as the database gives it, with the column it comes from.
struct tagRowNumber
{
    const char* column;
    float value;
};
// A database area in mm2: the length code applied twice, in float as a length is.
inline float AreaTimesCode(WORD lengthCode, float value)
{
    return LengthTimesCode(lengthCode, LengthTimesCode(lengthCode, value));
}

struct CModelImportContext
{
    CADODataBase* pDatabase = nullptr;    // open for the whole model import; not owned
    RbStructure* pStructure = nullptr;    // not owned
    CNotification* pNotification = nullptr;  // may be null: no reports
    WORD wLengthCode = 1;                 // mm per database length unit: 1, 10 or 1000
    WORD wForceCode = 1;                  // N per database force unit: 1 or 1000

    // A database length in mm (LengthTimesCode).
    float Length(float value) const { return LengthTimesCode(wLengthCode, value); }
    // A database strength (force per length squared) in N/mm2, in float for the same reason.
    float Strength(float value) const;

    // "正在读取表%s...\n" with the bracketed table name, before a table is read.
    void ShowTableText(const CString& bracketedTable) const;
    // "警告：该表不存在或为空", for a table that is missing or empty: a note, for the export may
    // leave out any table that the import does not require.
    void ShowMissingTable() const;
    // A status text, for the progress shown; not for the summary.
    void ShowMessage(const char* text) const;
    // A report for the summary, of the class its kind has.
    void Report(ReportClass kind, const char* text) const;
    void BeginProgress(int steps) const;
    void StepProgress() const;
    void EndProgress() const;
    // TRUE when every number of the row, times code (the length code for lengths, 1 for an angle),
    // is finite and within the range of the model's 32-bit millimetre fields. Otherwise the warning
    // names the table, the row (its 1-based number in reading order and, when not empty, the
    // label that tells it) and the first number that is out of range, and the result is FALSE:
    // the caller skips the row, for a number the model cannot hold would corrupt whatever it
    // reaches.
    BOOL RowNumbersFit(const CString& bracketedTable, int row, const CString& label,
                       std::initializer_list<tagRowNumber> numbers, WORD code) const;
    // RowNumbersFit with the database's length code.
    BOOL RowLengthsFit(const CString& bracketedTable, int row, const CString& label,
                       std::initializer_list<tagRowNumber> lengths) const
    {
        return RowNumbersFit(bracketedTable, row, label, lengths, wLengthCode);
    }
    // RowNumbersFit for section sizes in database lengths, held to SizeFits: a size the 16-bit
    // dimension cannot hold, or (positive) one of 0, would give the members a shape they lack.
    BOOL RowSizesFit(const CString& bracketedTable, int row, const CString& label,
                     std::initializer_list<tagRowNumber> sizes, bool positive) const;
    // The same warning for one number that the import refuses while it keeps the row; consequence
    // says what is taken instead (e.g. "按0采用").
    void ShowRefusedNumber(const CString& bracketedTable, int row, const CString& label, const tagRowNumber& number,
                           const char* reason, const char* consequence) const;
    // TableExists on the bracketed name.
    BOOL HasTable(const CString& bracketedTable) const;
    // Opens the row set of a strict table on its first row. A table that is missing, or present
    // without rows, sends the missing-table warning and gives FALSE: the step is skipped and the
    // import goes on, for an empty table is no damage. A present table that still cannot be read
    // (the database has gone) raises the user exception that ends the import.
    BOOL OpenStrictTable(CTableRecordset& rs) const;
};

// A length or size in mm as a 16-bit dimension, truncated towards zero; values outside 0..65535
// (no real section has them) are held at the nearer end rather than wrapped.
WORD TruncatedDimension(double mm);
// pi / 180.
const double kRadiansPerDegree = 0.017453292519943295;
