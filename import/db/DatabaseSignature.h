// DatabaseSignature: what the first bytes of a file say it is, among the databases an export may
// be: SQLite, or Access (Jet 3, or Jet 4 and ACE). The layer opens a file by it, and a host names a
// database that was handed over where something else belongs.
#pragma once

#include <cstddef>

enum class DatabaseSignature { None, Sqlite, Jet3, Jet4OrAce };

// The kind that the size bytes at head begin with (32 bytes are enough to tell).
DatabaseSignature DatabaseSignatureOf(const char* head, size_t size);
