// The table probe that every reader runs before it opens a table of the export.
#pragma once

#include "platform/Types.h"

class CADODataBase;

// 1 when "SELECT COUNT(*) FROM <name>" runs on the database, 0 when it does not or raises a
// database error; no message. name is the bracketed table name ("[Story Data]"), used unchanged.
// Exceptions other than CADOException pass to the caller.
int TableExists(CADODataBase* pDatabase, const char* name);
