// Code-page conversion at the library's edges: GBK (code page 936) inside, UTF-8 outside
// (SQLite, libmdb, file names, the terminal).
#pragma once

#include "platform/CString.h"

#include <string>

// UTF-8 to GBK. A character that GBK cannot hold becomes '?'; a byte that is not valid UTF-8
// becomes '?' as well, so the result is always complete.
CString Utf8ToGbk(const char* utf8, size_t length);
CString Utf8ToGbk(const std::string& utf8);
// The same into out, whose buffer is reused when it is large enough (an empty text keeps it too):
// a row set reads every text field of every row into the same strings. utf8 must not point into out.
void Utf8ToGbk(const char* utf8, size_t length, CString& out);

// GBK to UTF-8. A byte sequence that is not valid GBK becomes U+FFFD.
std::string GbkToUtf8(const char* gbk, size_t length);
std::string GbkToUtf8(const char* gbk);

// True when the UTF-8 text comes back unchanged from GBK: every character has a GBK form, so a
// name handed to the library as GBK still names the same file.
bool IsRepresentableInGbk(const std::string& utf8);
