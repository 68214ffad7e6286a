// The Win32 INI reader, over a file of raw GBK bytes, as the model reads its host's settings:
//   - "[section]" lines open sections; "key = value" lines inside them hold the values;
//   - section and key names match ignoring the case of ASCII letters; two-byte GBK characters
//     match byte for byte (and a ']' trail byte never closes a section name);
//   - the first section of the name is the one searched, and its first line of the key wins;
//   - blanks (spaces, tabs) around the key, the '=' and the value are dropped, and then a value
//     enclosed in matching '...' or "..." loses the quotes;
//   - lines whose first non-blank is ';' are comments; lines end in LF or CRLF; no BOM is skipped;
//   - the file is read afresh at every call: a change takes effect at once.
#pragma once

#include "platform/Types.h"

// Copies the value of key in section of fileName (a model path, see platform/Path.h) into out,
// or the default (null: empty; trailing blanks dropped) when the file, section or key is missing.
// A text longer than size - 1 bytes is cut to size - 1; out is always terminated when size > 0.
// Returns the number of bytes copied, the terminator not counted.
// The listing forms (a null section or key) are not offered: they copy the default.
DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR out, DWORD size,
                               LPCSTR fileName);
