// Model paths: how the model joins a folder and a file name, and how such a path (GBK, with "\" or
// "/" separators, as the hosts hand it over) reaches a Linux file (UTF-8, "/" separators).
//
// A "\" counts as a separator only when it is a character of its own: 0x5C is also a valid GBK
// trail byte (as in "\x95\x5c"), and such a pair is never taken for a separator, neither when a
// path is joined nor when it is turned into a file-system path. Every model file is opened through
// OpenModelFileForReading, or named to a library through ResolveModelFile.
#pragma once

#include "platform/CException.h"
#include "platform/CString.h"

#include <cstdio>
#include <string>

// TRUE when the last character of folder is a "/" or a "\" of its own (not the trail byte of a
// two-byte character). An empty folder does not end in a separator.
BOOL PathEndsWithSeparator(const char* folder);

// The model's rule: folder, then "\" unless the folder already ends in a separator, then name.
// An empty folder gives "\" + name, as the rule says; callers never pass one.
CString JoinModelPath(const char* folder, const char* name);

// The file-system form of a model path: every "\" of its own becomes "/", then GBK becomes UTF-8.
std::string ToFileSystemPath(const char* modelPath);

// The existing file that modelPath names: the exact file-system name when it exists, else the one
// entry of its folder whose name equals the last component ignoring ASCII case (compared as
// UTF-8, or as the GBK bytes for files named in GBK). When several entries match, the byte-wise
// smallest wins, so that the choice never depends on the order of the folder. Empty when none.
// Only the last component is looked up this way; the folders must exist as written.
std::string ResolveModelFile(const char* modelPath);

// Opens the file that modelPath names (see ResolveModelFile) for binary reading, when it is a
// regular file (platform/RegularFile.h); null when it does not exist, is no regular file or cannot
// be opened, and then error, when given, says why. The caller closes it.
FILE* OpenModelFileForReading(const char* modelPath, CFileException* error = nullptr);
