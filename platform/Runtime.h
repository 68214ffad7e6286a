// The C runtime's number conversions as the model relies on them, independent of the process
// locale (a host may set one with a decimal comma) and of glibc's own forms.
//
// The model calls RcAtoi and RcAtof where it reads numbers from text (never the C library's atoi
// and atof: those follow LC_NUMERIC and leave overflow undefined), and _gcvt, _itoa, _ltoa and
// _ultoa under their Microsoft names (glibc has none of these; its gcvt has another form).
// Fixed-point text ("%f", "%.2f") comes from CString::Format, which is locale-independent too.
#pragma once

#include "platform/Types.h"

#include <locale.h>

// The C locale, for every number the library reads or writes, whatever locale the host has set.
locale_t RcClassicLocale();

// Leading blanks (space, \t \n \v \f \r), an optional sign, then decimal digits up to the first
// other character; 0 without digits ("#20" gives 0). A value beyond 32 bits saturates at
// 2147483647 or -2147483648, as the Microsoft runtime does, instead of wrapping.
int RcAtoi(const char* text);

// The decimal number that text starts with (after leading blanks): optional sign, digits with an
// optional '.', an optional exponent; the rest is ignored ("1.2倍" gives 1.2). 0.0 when the text
// does not start with such a number; hexadecimal, "inf" and "nan" are not numbers here.
double RcAtof(const char* text);
// Whether text is one such decimal number and nothing else but blanks around it ("12.5", " -3e2 ";
// not "", "abc", "12abc" or "1,5"): a text that RcAtof reads whole.
bool RcIsWholeNumber(const char* text);

// Microsoft's _gcvt: value with at most `digits` significant digits in buffer, which must hold
// digits + 12 bytes; returns buffer. Like "%g" without trailing zeros, but it always holds a
// decimal point ("15." for 15, "0." for 0), and an exponent has a sign and three digits
// ("1.5e+020", "1.e-005"). The exponent form is used below 1e-4 and from 10^digits up.
// At most 17 significant digits come from the value, as in the runtime the model was written for:
// the rest of a longer request are zeros, and trailing zeros fall away (0.1 with 20 digits gives
// "0.10000000000000001"). digits is taken between 1 and 40. Infinities give "1.#INF" or
// "-1.#INF", and NaN "1.#QNAN" (the Microsoft spellings).
char* _gcvt(double value, int digits, char* buffer);

// The value in the radix (2 to 36; lower-case letters beyond 9) into buffer, which must hold 33
// bytes; returns buffer. _itoa and _ltoa write a '-' only in radix 10; in any other radix a
// negative value is written as its unsigned 32-bit pattern. An invalid radix gives "".
char* _itoa(int32_t value, char* buffer, int radix);
char* _ltoa(int32_t value, char* buffer, int radix);
char* _ultoa(uint32_t value, char* buffer, int radix);
