/*
 * Checks the text forms of numbers in both directions: RcAtoi and RcAtof read them, _gcvt and the
 * _itoa family write them. The reader tables run through one shared function under the C locale
 * and again under a locale with a decimal comma, because the results must be the same. Locale and
 * LOCPATH belong to the whole process, so the comma test puts both back after its checks.
 */
#include "platform/CString.h"
#include "platform/Runtime.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

namespace {

struct AtoiCase { const char* text; int value; };
// Reading stops at the first character that does not fit, so "1 2" gives 1. Values beyond the int
// range stop at the nearer limit: 2147483648 reads as 2147483647. The lowest int is written as a
// subtraction because 2147483648 itself is no int.
const AtoiCase kAtoiCases[] = {
    {"42", 42}, {"  \t-17x", -17}, {"+8", 8}, {"#20", 0}, {"", 0}, {"-", 0}, {"C30", 0},
    {"007", 7}, {"20mm", 20}, {"2147483647", 2147483647}, {"2147483648", 2147483647},
    {"100000000000000000000", 2147483647}, {"-2147483648", -2147483647 - 1},
    {"-99999999999", -2147483647 - 1}, {"1 2", 1},
};

struct AtofCase { const char* text; double value; };
// An exponent without digits is left out, so "1e+" is 1. Unlike strtod, the reader takes no
// hexadecimal, inf or nan: "0x10" ends after its first 0. "1,5" stays 1 even where the comma is
// the decimal point.
const AtofCase kAtofCases[] = {
    {"1.2倍", 1.2}, {" 1.00", 1.0}, {"-0.5", -0.5}, {".5", 0.5}, {"5.", 5.0}, {"1e3", 1000.0},
    {"1e", 1.0}, {"1e+", 1.0}, {"2.5E-1x", 0.25}, {"abc", 0.0}, {"", 0.0}, {".", 0.0},
    {"inf", 0.0}, {"nan", 0.0}, {"0x10", 0.0}, {"1,5", 1.0}, {"123.456000", 123.456},
};

void ExpectNumberReadersIgnoreTheLocale()
{
    for (const AtoiCase& c : kAtoiCases) EXPECT_EQ(RcAtoi(c.text), c.value) << c.text;
    for (const AtofCase& c : kAtofCases) EXPECT_DOUBLE_EQ(RcAtof(c.text), c.value) << c.text;
    char buffer[64];
    EXPECT_STREQ(_gcvt(1.5, 10, buffer), "1.5");
    CString text;
    // The C library's own printf would write 1,00 under the comma locale.
    text.Format("%.2f", 1.0);
    EXPECT_STREQ(text, "1.00");
}

// A locale whose decimal point is a comma: an installed one, or one built for the test (a locale
// of the numeric category only) when localedef is at hand. Empty when neither can be had.
std::string CommaLocale(const TempFolder& dir)
{
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8", "de_DE"}) {
        // setlocale both tries the locale and switches to it, so after a non-empty return it is
        // already in force.
        if (std::setlocale(LC_NUMERIC, name)) return name;
    }
    dir.Write("comma", "LC_NUMERIC\ndecimal_point \",\"\nthousands_sep \".\"\ngrouping 3;3\nEND LC_NUMERIC\n");
    // The definition covers one category only; -c makes localedef write its output in spite of the
    // warnings this brings.
    std::string command = "localedef -c -i '" + dir.Path() + "comma' -f UTF-8 '" + dir.Path() +
                          "xx_XX.UTF-8' >/dev/null 2>&1";
    // A result of -1 means no child process could be started. A localedef that is absent or fails
    // shows up below, when setlocale returns null.
    if (std::system(command.c_str()) == -1) return std::string();
    // Must come before setlocale, which searches this folder for the new locale.
    setenv("LOCPATH", dir.Path().c_str(), 1);
    return std::setlocale(LC_NUMERIC, "xx_XX.UTF-8") ? "xx_XX.UTF-8" : std::string();
}

}  // namespace

TEST(NumberText, ReadersUnderTheCLocale) { ExpectNumberReadersIgnoreTheLocale(); }

TEST(NumberText, ReadersUnderADecimalCommaLocale)
{
    TempFolder dir;
    std::string name = CommaLocale(dir);
    if (name.empty()) {
        // LOCPATH may already be set although no locale could be loaded.
        unsetenv("LOCPATH");
        GTEST_SKIP() << "no locale with a decimal comma is installed or can be built here";
    }
    // Without this check a locale that kept the point would let the test pass without testing
    // anything.
    ASSERT_STREQ(localeconv()->decimal_point, ",") << name;
    ExpectNumberReadersIgnoreTheLocale();
    std::setlocale(LC_NUMERIC, "C");
    unsetenv("LOCPATH");
}

TEST(NumberText, GcvtWritesTheMicrosoftForm)
{
    // Fixed form holds while the integer part fits the digits: with 12 digits, -123456789012.3
    // becomes "-123456789012." but one more integer digit gives "-1.23456789012e+012". Small
    // values switch between 0.0001 and 0.00001. The point stays even with nothing after it, and
    // the exponent has three digits.
    struct Case { double value; int digits; const char* text; };
    const Case cases[] = {
        {-1234567890.123, 12, "-1234567890.12"},
        {-12345678901.23, 12, "-12345678901.2"},
        {-123456789012.3, 12, "-123456789012."},
        {-1234567890123.0, 12, "-1.23456789012e+012"},
        {-0.0123456789012, 12, "-0.0123456789012"},
        {15.0, 10, "15."},
        {0.0, 10, "0."},
        {1.5, 10, "1.5"},
        {0.0001, 10, "0.0001"},
        {0.00001, 10, "1.e-005"},
        {1e10, 10, "1.e+010"},
        {9999999999.0, 10, "9999999999."},
        {static_cast<double>(1.1f), 10, "1.100000024"},  // a Single field read as text
        {0.1, 20, "0.10000000000000001"},                 // 17 digits from the value, then zeros
        {1e19, 20, "10000000000000000000."},
        {1.5e20, 20, "1.5e+020"},
        {-2.5e-300, 20, "-2.5e-300"},
    };
    for (const Case& c : cases) {
        char buffer[64];
        EXPECT_STREQ(_gcvt(c.value, c.digits, buffer), c.text) << c.value << " with " << c.digits;
    }
}

TEST(NumberText, IntegersInRadices)
{
    // Room for 32 binary digits and the terminator.
    char buffer[33];
    EXPECT_STREQ(_itoa(-123, buffer, 10), "-123");
    // Only radix 10 writes a minus sign; other radices show the bits as unsigned, so -1 is
    // ffffffff.
    EXPECT_STREQ(_itoa(-1, buffer, 16), "ffffffff");
    EXPECT_STREQ(_itoa(-2147483647 - 1, buffer, 10), "-2147483648");
    EXPECT_STREQ(_ltoa(255, buffer, 2), "11111111");
    EXPECT_STREQ(_ultoa(4294967295u, buffer, 10), "4294967295");
    EXPECT_STREQ(_ultoa(35, buffer, 36), "z");
    EXPECT_STREQ(_ultoa(0, buffer, 10), "0");
    // A radix below 2 has no digits to write with and leaves an empty text.
    EXPECT_STREQ(_itoa(5, buffer, 1), "");
}
