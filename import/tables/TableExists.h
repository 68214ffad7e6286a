// The table probe that every reader runs before it opens a table of the export.
#pragma once

#include "platform/Types.h"

class CADODataBase;

// 1 when the file holds the table, read whole; 0 when the file's catalogue has no table of that
// name (or no database is open); no message. name is the table as SQL names it ("[Story Data]"),
// used unchanged. A table that the file holds is read here: one that cannot be read whole (a page,
// row or definition the reader rejects, a reader process that crashed or was stopped) raises the
// CADOException that names it and the reader's cause, which ends the import. Never a damaged
// table taken for an absent one.
int TableExists(CADODataBase* pDatabase, const char* name);
