/*
 * Converts between numbers and text with the same result under any host locale. For reading,
 * RcAtof and RcIsWholeNumber share one scanner that decides how much of the text is a number,
 * while RcAtoi accumulates digits itself. For writing, _gcvt takes rounded digits and an exponent
 * from DecimalDigits and lays them out in fixed or exponent form; the integer writers all end in
 * WriteUnsigned. The writers trust the caller's buffer to be large enough, as they are given no
 * size.
 */
#include "platform/Runtime.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool IsAsciiBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

const char* SkipBlanks(const char* p)
{
    while (IsAsciiBlank(*p)) ++p;
    return p;
}

const char* SkipDigits(const char* p)
{
    while (IsAsciiDigit(*p)) ++p;
    return p;
}

// The length of the decimal number at the start of p (sign, digits, '.', exponent); 0 if none.
size_t DecimalNumberLength(const char* p)
{
    const char* start = p;
    if (*p == '+' || *p == '-') ++p;
    const char* digits = p;
    p = SkipDigits(p);
    bool any = p != digits;
    if (*p == '.') {
        const char* fraction = ++p;
        p = SkipDigits(p);
        any = any || p != fraction;
    }
    // At least one digit is needed on either side of the point: "5." and ".5" count, "." and "+"
    // do not.
    if (!any) return 0;
    if (*p == 'e' || *p == 'E') {
        const char* q = p + 1;
        if (*q == '+' || *q == '-') ++q;
        // An 'e' belongs to the number only when a digit follows it or its sign, so "1.5e+x" has
        // length 3.
        if (IsAsciiDigit(*q)) p = SkipDigits(q);
    }
    return static_cast<size_t>(p - start);
}

// The significant digits (trailing zeros dropped, at least one) and the decimal exponent of value.
void DecimalDigits(double value, int count, std::string& digits, int& exponent)
{
    // The locale is switched for this thread only and restored right after the formatting. With
    // count 3, 15 is printed as "1.50e+01", which leaves digits "15" and exponent 1.
    char text[64];
    locale_t previous = uselocale(RcClassicLocale());
    std::snprintf(text, sizeof(text), "%.*e", count - 1, std::fabs(value));
    uselocale(previous);
    const char* e = std::strchr(text, 'e');
    exponent = std::atoi(e + 1);
    for (const char* p = text; p < e; ++p) {
        if (IsAsciiDigit(*p)) digits.push_back(*p);
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

std::string ExponentForm(const std::string& digits, int exponent)
{
    char tail[16];
    // At least three exponent digits are written: "15" with exponent 20 becomes "1.5e+020".
    std::snprintf(tail, sizeof(tail), "e%c%03d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return digits.substr(0, 1) + "." + digits.substr(1) + tail;
}

std::string FixedForm(const std::string& digits, int exponent)
{
    // The exponent is that of the first digit. "15" with -3 gives "0.0015", with 3 it is padded to
    // "1500.", and "1234" with 1 is split into "12.34".
    if (exponent < 0) return "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    size_t whole = static_cast<size_t>(exponent) + 1;
    if (digits.size() <= whole) return digits + std::string(whole - digits.size(), '0') + ".";
    return digits.substr(0, whole) + "." + digits.substr(whole);
}

char* WriteUnsigned(uint32_t value, bool negative, char* buffer, int radix)
{
    if (!buffer) return buffer;
    buffer[0] = '\0';
    if (radix < 2 || radix > 36) return buffer;
    // Radix 2 needs the most room, 32 digits for a 32-bit value. Digits come out lowest first and
    // are copied back in reverse; the do loop makes zero yield "0".
    char reversed[33];
    int n = 0;
    do {
        int digit = static_cast<int>(value % static_cast<uint32_t>(radix));
        reversed[n++] = static_cast<char>(digit < 10 ? '0' + digit : 'a' + digit - 10);
        value /= static_cast<uint32_t>(radix);
    } while (value != 0);
    char* out = buffer;
    if (negative) *out++ = '-';
    while (n > 0) *out++ = reversed[--n];
    *out = '\0';
    return buffer;
}

char* WriteSigned(int32_t value, char* buffer, int radix)
{
    bool negative = radix == 10 && value < 0;
    uint32_t magnitude = static_cast<uint32_t>(value);
    // Negating as unsigned is defined even for the smallest value: -2147483648 has the magnitude
    // 2147483648, which no int32_t can hold.
    if (negative) magnitude = 0u - magnitude;
    return WriteUnsigned(magnitude, negative, buffer, radix);
}

}  // namespace

locale_t RcClassicLocale()
{
    static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return loc;
}

int RcAtoi(const char* text)
{
    if (!text) return 0;
    const char* p = SkipBlanks(text);
    bool negative = *p == '-';
    if (*p == '+' || *p == '-') ++p;
    // The negative limit is one larger, 2147483648, and needs the 64-bit type.
    const int64_t limit = negative ? -static_cast<int64_t>(INT_MIN) : INT_MAX;
    int64_t magnitude = 0;
    for (; IsAsciiDigit(*p); ++p) {
        magnitude = magnitude * 10 + (*p - '0');
        // Clamping after each digit keeps the magnitude small enough that the next multiplication
        // cannot overflow, however long the text is.
        if (magnitude >= limit) {
            magnitude = limit;
            break;
        }
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

double RcAtof(const char* text)
{
    if (!text) return 0.0;
    const char* p = SkipBlanks(text);
    size_t length = DecimalNumberLength(p);
    if (length == 0) return 0.0;
    // Only the scanned part is handed on, so strtod_l never sees the hexadecimal or "inf" forms it
    // would accept: "0x10" is cut to "0".
    std::string number(p, length);
    return strtod_l(number.c_str(), nullptr, RcClassicLocale());
}

bool RcIsWholeNumber(const char* text)
{
    if (!text) return false;
    const char* p = SkipBlanks(text);
    size_t length = DecimalNumberLength(p);
    return length > 0 && *SkipBlanks(p + length) == '\0';
}

char* _gcvt(double value, int digits, char* buffer)
{
    if (!buffer) return buffer;
    if (digits < 1) digits = 1;
    if (digits > 40) digits = 40;
    std::string text;
    if (std::isnan(value)) {
        text = "1.#QNAN";
    } else if (std::isinf(value)) {
        text = value < 0 ? "-1.#INF" : "1.#INF";
    } else {
        std::string significant;
        int exponent = 0;
        // The exponent is taken after rounding, which can raise it: 99.9 with 2 digits becomes "1"
        // with exponent 2 and is written as "1.e+002".
        DecimalDigits(value, digits < 17 ? digits : 17, significant, exponent);
        // signbit also catches negative zero, which is written as "-0.".
        text = std::signbit(value) ? "-" : "";
        // The comparison uses the requested digits, not the 17 that were produced, so 1e18 with 20
        // digits stays in fixed form and is filled with zeros.
        text += (exponent < -4 || exponent >= digits) ? ExponentForm(significant, exponent)
                                                       : FixedForm(significant, exponent);
    }
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return buffer;
}

char* _itoa(int32_t value, char* buffer, int radix) { return WriteSigned(value, buffer, radix); }

char* _ltoa(int32_t value, char* buffer, int radix) { return WriteSigned(value, buffer, radix); }

char* _ultoa(uint32_t value, char* buffer, int radix) { return WriteUnsigned(value, false, buffer, radix); }
