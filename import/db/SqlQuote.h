// Helpers for building SQL text from names: every text value put between apostrophes in a
// statement goes through SqlQuote, so that a name such as "B'2" cannot end the literal early.
#pragma once

#include "platform/CString.h"

#include <string>

// The text with each apostrophe doubled, ready to stand between two apostrophes.
CString SqlQuote(const CString& text);
// A table or column name (UTF-8) as a double-quoted SQL identifier, each '"' doubled.
std::string SqlIdentifier(const std::string& name);
