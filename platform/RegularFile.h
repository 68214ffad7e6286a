// Opening the files the model reads and writes (the export's files, archives, INI files) only when
// they are regular files: a FIFO, a device, a socket or a folder in their place is refused and named
// rather than read for ever or waited on. Checking never blocks, not even on a FIFO without a writer.
#pragma once

#include "platform/CException.h"

#include <cstdio>
#include <string>

// What stands at path (a file-system path; symbolic links are followed) when it is not a regular
// file: "a directory", "a FIFO", "a character device", "a block device", "a socket" or "a special
// file". Null when path is a regular file or when nothing is there.
const char* NonRegularFileKind(const std::string& path);

// Opens path with the open(2) access flags (O_RDONLY, or O_WRONLY with O_CREAT and O_TRUNC) and
// returns the descriptor (close-on-exec, blocking as usual), only when path is a regular file; an
// existing file is truncated only once it is known to be one. -1 otherwise, and error, when given,
// says why: the system's cause, or the kind of file that stands there (CFileException::invalidFile).
int OpenRegularFile(const std::string& path, int flags, CFileException* error);

// OpenRegularFile as a binary stdio stream: reading, or writing a created or truncated file.
// Null on failure, with error as above. The caller closes it.
FILE* OpenRegularFileStream(const std::string& path, bool forWriting, CFileException* error);
