#include "platform/CString.h"

#include <gtest/gtest.h>

// "数" is 0xCA 0xFD; "\x95\x5c" is a character whose trail byte is the backslash; "\x81\x41" ends in 'A'.
TEST(CStringGbk, CompareNoCaseFoldsAsciiOnlyAndKeepsPairsWhole)
{
    struct Case { const char* a; const char* b; int sign; };
    const Case cases[] = {
        {"Beam", "BEAM", 0},
        {"\x81\x41", "\x81\x61", -1},   // trail bytes 'A' and 'a' are different characters
        {"\x95\x5c", "\x95\x5c", 0},
        {"a\x81\x41", "A\x81\x41", 0},
        {"abc", "abd", -1},
        {"", "", 0},
    };
    for (const Case& c : cases) {
        int r = CString(c.a).CompareNoCase(c.b);
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
    }
}

TEST(CStringGbk, FindNeverMatchesInsideAPair)
{
    CString s("\x95\x5c" "\\x");
    EXPECT_EQ(s.Find('\\'), 2);
    EXPECT_EQ(s.ReverseFind('\\'), 2);
    CString t("\x81\x41" "A");
    EXPECT_EQ(t.Find('A'), 2);
    EXPECT_EQ(t.Find("A"), 2);
}

TEST(CStringGbk, MakeUpperLeavesTrailBytes)
{
    CString s("\x81\x61" "no");
    s.MakeUpper();
    EXPECT_STREQ(s, "\x81\x61" "NO");
}

TEST(CStringGbk, FormatIgnoresTheProcessLocale)
{
    CString s;
    s.Format("%.2f|%d|%s", 1.0, 7, "x");
    EXPECT_STREQ(s, "1.00|7|x");
}
