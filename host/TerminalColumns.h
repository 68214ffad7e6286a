// TerminalColumns: how wide UTF-8 text stands on a terminal, where a Chinese character takes two
// columns, for the summary's tables and the progress bar's label.
#pragma once

#include <string>

// The columns the text takes: three- and four-byte characters are counted as wide.
size_t Utf8Columns(const std::string& text);

// The text padded with blanks to width columns; a wider text is left as it is.
std::string PadUtf8(const std::string& text, size_t width);

// The text cut at a whole character so that it takes at most width columns with the mark "…" of
// the cut (counted, like every three-byte character, as two).
std::string FitUtf8(const std::string& text, size_t width);
