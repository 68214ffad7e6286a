// Every table of the shared Access files, read through the database layer, against what
// mdb-export prints for the same table: texts (GBK, CJK, Chinese memo messages), singles to the
// bit, doubles, integers, dates and nulls.
#include "import/db/CADOConnection.h"
#include "import/db/CADODataBase.h"
#include "import/db/CADOException.h"
#include "import/db/CADORecordset.h"
#include "import/db/CADOStore.h"
#include "platform/Encoding.h"
#include "tests/support/TestData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const char kQuote = '\x01';
const char kDelimiter = '\x02';

struct ExportField
{
    std::string text;
    bool quoted = false;
};
typedef std::vector<ExportField> ExportRow;

std::string ShellQuote(const std::string& s)
{
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

bool HaveMdbExport() { return std::system("command -v mdb-export >/dev/null 2>&1") == 0; }

// mdb-export's CSV, with a quote and a delimiter that no name or value holds: texts and dates
// are quoted (the quote doubled inside), nulls unquoted and empty.
std::vector<ExportRow> RunMdbExport(const std::string& file, const std::string& table)
{
    std::string command = "bash -c " + ShellQuote("MDB_JET3_CHARSET=CP936 mdb-export -b strip -q $'\\x01' -d $'\\x02' -T '%Y-%m-%d %H:%M:%S' " + ShellQuote(file) + " " +
                          ShellQuote(table)) + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char buffer[65536];
    size_t n;
    while (pipe && (n = fread(buffer, 1, sizeof(buffer), pipe)) > 0) out.append(buffer, n);
    if (pipe) pclose(pipe);

    std::vector<ExportRow> rows(1);
    ExportField field;
    size_t i = 0;
    while (i < out.size()) {
        char c = out[i];
        if (c == kQuote) {
            field.quoted = true;
            for (++i; i < out.size(); ++i) {
                if (out[i] == kQuote && i + 1 < out.size() && out[i + 1] == kQuote) { field.text += kQuote; ++i; }
                else if (out[i] == kQuote) break;
                else field.text += out[i];
            }
            ++i;
        } else if (c == kDelimiter) {
            rows.back().push_back(field);
            field = ExportField();
            ++i;
        } else if (c == '\n') {
            rows.back().push_back(field);
            field = ExportField();
            rows.emplace_back();
            ++i;
        } else {
            field.text += c;
            ++i;
        }
    }
    if (rows.back().empty()) rows.pop_back();
    return rows;
}

void ExpectFieldAgrees(const ExportField& exported, const CADOVariant& ours, const std::string& where)
{
    if (ours.IsNull()) {
        // A binary value, which the layer does not keep, is printed as a quoted empty text.
        EXPECT_TRUE(exported.text.empty()) << where << ": ours null, mdb-export '" << exported.text << "'";
        return;
    }
    switch (ours.vt) {
    case VT_BSTR:
        // mdb-export prints an empty text as it prints a null.
        EXPECT_EQ(ours.strVal, Utf8ToGbk(exported.text)) << where;
        break;
    case VT_R4:
        // mdb-export prints 8 significant digits, one short of what tells two floats apart; the
        // exact floats are checked on known values elsewhere.
        EXPECT_NEAR(ours.fltVal, std::strtod(exported.text.c_str(), nullptr), 6e-8 * std::fabs(ours.fltVal)) << where;
        break;
    case VT_R8:
    case VT_DECIMAL:
    case VT_CY: {
        double theirs = std::strtod(exported.text.c_str(), nullptr);
        EXPECT_NEAR(ours.dblVal, theirs, 1e-12 * std::fmax(1.0, std::fabs(theirs))) << where;
        break;
    }
    case VT_I2:
    case VT_I4:
    case VT_UI1: EXPECT_EQ(ours.lVal, std::strtol(exported.text.c_str(), nullptr, 10)) << where; break;
    case VT_BOOL: EXPECT_EQ(ours.lVal, std::strtol(exported.text.c_str(), nullptr, 10) != 0 ? 1 : 0) << where; break;
    default: break;
    }
}

// Compares one table; dates through the text reader, every other kind through the variant reader.
void ExpectTableAgrees(CADODataBase& db, const std::string& file, const std::string& table)
{
    std::vector<ExportRow> exported = RunMdbExport(file, table);
    ASSERT_FALSE(exported.empty()) << table;
    const ExportRow& header = exported[0];
    CADORecordset rs(&db);
    CString gbkTable = Utf8ToGbk(table);
    ASSERT_TRUE(rs.Open(db.GetConnection(), "[" + gbkTable + "]"));
    ASSERT_EQ(rs.GetRecordCount(), static_cast<long>(exported.size() - 1)) << table;
    for (size_t r = 1; r < exported.size(); ++r, rs.MoveNext()) {
        ASSERT_FALSE(rs.IsEOF());
        for (size_t c = 0; c < header.size() && c < exported[r].size(); ++c) {
            CString name = Utf8ToGbk(header[c].text);
            if (GbkToUtf8(name.c_str()) != header[c].text) continue;  // a name GBK cannot spell
            std::string where = table + "." + header[c].text + " row " + std::to_string(r);
            CADOVariant value;
            rs.GetFieldValue(name, value);
            if (value.vt == VT_DATE && exported[r][c].text.compare(0, 10, "1900-01-00") == 0) {
                // mdb-export cannot print a date before 1900.
            } else if (value.vt == VT_DATE) {
                CString text;
                rs.GetFieldValue(name, text);
                EXPECT_EQ(std::string(text.c_str()), exported[r][c].text) << where;
            } else {
                ExpectFieldAgrees(exported[r][c], value, where);
            }
        }
    }
    EXPECT_TRUE(rs.IsEOF());
}

std::vector<std::string> TablesOf(const std::string& file)
{
    std::vector<std::string> names;
    FILE* pipe = popen(("mdb-tables -1 " + ShellQuote(file) + " 2>/dev/null").c_str(), "r");
    char line[1024];
    while (pipe && fgets(line, sizeof(line), pipe)) {
        std::string name(line);
        while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
        if (!name.empty()) names.push_back(name);
    }
    if (pipe) pclose(pipe);
    return names;
}

class AccessFileAgreement : public ::testing::TestWithParam<const char*>
{
};

TEST_P(AccessFileAgreement, EveryTableReadsAsMdbExportPrintsIt)
{
    RC_REQUIRE_ACCESS_FILE(file, GetParam());
    if (!HaveMdbExport()) GTEST_SKIP() << "mdb-export is not installed";
    CADODataBase db;
    ASSERT_TRUE(db.Open(CString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + file.c_str()));
    for (const std::string& table : TablesOf(file)) {
        if (table == "Frame Assignments Summary") continue;  // 200000 rows: the benchmark's table
        if (GbkToUtf8(Utf8ToGbk(table).c_str()) != table) continue;  // a name that GBK SQL cannot spell
        SCOPED_TRACE(table);
        try {
            ExpectTableAgrees(db, file, table);
        } catch (const CADOException& e) {
            ADD_FAILURE() << table << ": " << GbkToUtf8(e.GetText().c_str());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SharedFiles, AccessFileAgreement,
                         ::testing::Values("etabs_synthetic.mdb", "ucanaccess_weirdObjectNames.mdb", "ucanaccess_charsetGBK.mdb",
                                           "jackcess_testUnicodeCompV2003.mdb", "jackcess_test2V2003.mdb", "meza_r.mdb",
                                           "ucanaccess_parameters.accdb", "ucanaccess_badDb.accdb",
                                           "ucanaccess_githubIssue16.accdb", "ucanaccess_noRoman.mdb"));

}  // namespace
