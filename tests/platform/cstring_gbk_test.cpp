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

// The text converts to a plain pointer, so a missing overload would compile to a comparison of
// addresses or to pointer arithmetic: every form must compare and join the bytes.
TEST(CStringGbk, ComparisonsAndJoinsWithPlainTextTakeTheBytes)
{
    const char plain[] = "KL2";
    const CString same(plain), less("KL10"), more("KL3");
    EXPECT_TRUE(same == plain && plain == same && same == CString(plain));
    EXPECT_FALSE(same != plain || plain != same || same != CString(plain));
    EXPECT_TRUE(less != plain && plain != less);
    EXPECT_TRUE(less < same && less < plain && more > same && more > plain);
    EXPECT_FALSE(same < plain || same > plain || same < CString(plain) || same > CString(plain));
    EXPECT_TRUE(same <= plain && same >= plain && less <= same && more >= same);
    EXPECT_FALSE(more <= plain || less >= plain || more <= same || less >= same);

    EXPECT_STREQ(same + 'A', "KL2A");
    EXPECT_STREQ('X' + same, "XKL2");
}

// The C runtime's multi-byte comparisons, in the unsigned form the runtime declares and the plain
// form the model calls: case folds ASCII letters only, never the trail byte of a pair.
TEST(CStringGbk, RuntimeComparisonsKeepPairsWhole)
{
    struct Case { const char* a; const char* b; int exact; int folded; };
    const Case cases[] = {
        {"Beam", "BEAM", 1, 0},
        {"\x81\x41", "\x81\x61", -1, -1},
        {"a\x81\x41", "A\x81\x41", 1, 0},
        {"\xCA\xFD", "\xCA\xFD", 0, 0},
        {"ab", "abc", -1, -1},
        {"", "", 0, 0},
    };
    auto sign = [](int r) { return (r > 0) - (r < 0); };
    for (const Case& c : cases) {
        const unsigned char* ua = reinterpret_cast<const unsigned char*>(c.a);
        const unsigned char* ub = reinterpret_cast<const unsigned char*>(c.b);
        EXPECT_EQ(sign(_mbscmp(ua, ub)), c.exact) << c.a << " vs " << c.b;
        EXPECT_EQ(sign(_mbscmp(c.a, c.b)), c.exact) << c.a << " vs " << c.b;
        EXPECT_EQ(sign(_mbsicmp(ua, ub)), c.folded) << c.a << " vs " << c.b;
        EXPECT_EQ(sign(_mbsicmp(c.a, c.b)), c.folded) << c.a << " vs " << c.b;
    }
}
