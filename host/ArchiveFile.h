// ArchiveFile: the model's archive on disk as the host keeps it: saved so that a failure never
// leaves a partial archive in place of a good one. The archive itself, its version and the
// whole-file check of a load are the library's (RbModelJob).
#pragma once

#include <string>

class RbDataObj;

// Saves model to path (UTF-8) through a temporary file in the folder of the file it replaces,
// synced to the disk and renamed over it only once the whole model is written. On any failure the
// temporary file is removed, path keeps what it held, and the CFileException (naming path) or
// CArchiveException goes on. An existing file keeps its permission bits; a symbolic link is
// followed and the file it names is replaced.
void SaveArchiveFile(RbDataObj& model, const std::string& path);

// Makes SIGINT and SIGTERM remove the temporary file of a save under way before they end the
// program as they would have; a signal the program was started ignoring stays ignored. The handler
// only unlinks a path recorded before the signal and raises the signal again.
void RemoveSaveTemporaryOnStopSignals();

// "an SQLite database" or "an Access database" when the file at path begins like one; null otherwise.
const char* ForeignDatabaseKind(const std::string& path);

// True when a and b name one existing file (same device and inode), however each is spelt.
bool IsSameFile(const std::string& a, const std::string& b);
