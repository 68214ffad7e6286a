#include "platform/PrivateProfile.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Written with CRLF line ends; the literals are GBK in the binary. "\xD5\x5D" (誡) has a ']' as
// its trail byte; "\x81\x41" (丄) and "\x81\x61" (乤) differ only in the case of their trail byte.
const char* const kIni =
    "; host settings\r\n"
    "top = outside any section\r\n"
    "[框架梁]\r\n"
    "支座负筋放大系数=1.2\r\n"
    "  Span Factor  =  1.5  \r\n"
    "span factor=9\r\n"
    "  ; spaced=comment\r\n"
    "quoted = \"  2.5 \"\r\n"
    "single='x'\r\n"
    "unmatched=\"y'\r\n"
    "empty=\r\n"
    "long=0123456789\r\n"
    "\x81\x41=upper trail\r\n"
    "[次梁]\r\n"
    "支座负筋放大系数=1.1\r\n"
    "[ \xD5\x5D ]\r\n"
    "k=bracket trail\n"
    "[框架梁]\r\n"
    "later=ignored\r\n";

struct Lookup
{
    const char* section;
    const char* key;
    const char* value;
};

}  // namespace

TEST(IniSemantics, LookupsOverOneGbkFile)
{
    TempFolder dir;
    std::string path = dir.Write("framepost.ini", kIni);
    const Lookup cases[] = {
        {"框架梁", "支座负筋放大系数", "1.2"},
        {"次梁", "支座负筋放大系数", "1.1"},
        {"框架梁", "span factor", "1.5"},   // blanks trimmed; ASCII case folded; first key wins
        {"框架梁", "SPAN FACTOR", "1.5"},
        {"框架梁", "quoted", "  2.5 "},     // quotes go after the trimming, what they hold stays
        {"框架梁", "single", "x"},
        {"框架梁", "unmatched", "\"y'"},
        {"框架梁", "empty", ""},
        {"框架梁", "; spaced", "default"},  // a comment holds no key
        {"框架梁", "top", "default"},       // a key before every section belongs to none
        {"框架梁", "\x81\x41", "upper trail"},
        {"框架梁", "\x81\x61", "default"},  // GBK pairs are never folded
        {"\xD5\x5D", "k", "bracket trail"},
        {"框架梁", "later", "default"},     // only the first section of a name is searched
        {"连梁", "纵筋放大系数", "default"},
    };
    for (const Lookup& c : cases) {
        char out[100] = "garbage";
        DWORD n = GetPrivateProfileStringA(c.section, c.key, "default", out, sizeof(out), path.c_str());
        EXPECT_STREQ(out, c.value) << c.key;
        EXPECT_EQ(n, std::string(c.value).size()) << c.key;
    }
}

TEST(IniSemantics, CutsToTheBufferAndCountsWhatItCopied)
{
    TempFolder dir;
    std::string path = dir.Write("framepost.ini", kIni);
    char out[8];
    EXPECT_EQ(GetPrivateProfileStringA("框架梁", "long", "", out, sizeof(out), path.c_str()), 7u);
    EXPECT_STREQ(out, "0123456");
    EXPECT_EQ(GetPrivateProfileStringA("框架梁", "missing", "1.00000000", out, sizeof(out), path.c_str()), 7u);
    EXPECT_STREQ(out, "1.00000");
    out[0] = 'x';
    EXPECT_EQ(GetPrivateProfileStringA("框架梁", "long", "", out, 0, path.c_str()), 0u);
    EXPECT_EQ(out[0], 'x');
}

TEST(IniSemantics, MissingFileGivesTheDefaultWithoutTrailingBlanks)
{
    TempFolder dir;
    char out[100];
    EXPECT_EQ(GetPrivateProfileStringA("框架梁", "支座负筋放大系数", "1.00", out, sizeof(out),
                                       (dir.Path() + "framepost.ini").c_str()), 4u);
    EXPECT_STREQ(out, "1.00");
    EXPECT_EQ(GetPrivateProfileStringA("s", "k", "1.00  ", out, sizeof(out), (dir.Path() + "none").c_str()), 4u);
    EXPECT_STREQ(out, "1.00");
    EXPECT_EQ(GetPrivateProfileStringA("s", "k", nullptr, out, sizeof(out), (dir.Path() + "none").c_str()), 0u);
    EXPECT_STREQ(out, "");
}

TEST(IniSemantics, TheFileNameIsFoundInAnyCase)
{
    TempFolder dir;
    dir.Write("FRAMEPOST.INI", "[次梁]\r\nk=3\r\n");
    char out[100];
    GetPrivateProfileStringA("次梁", "K", "1.00", out, sizeof(out), (dir.Path() + "framepost.ini").c_str());
    EXPECT_STREQ(out, "3");
}
