#include "import/tables/TableExists.h"

#include "import/db/CADODataBase.h"

int TableExists(CADODataBase* pDatabase, const char* name)
{
    if (!pDatabase || !name || !pDatabase->HasTable(name)) return 0;
    // Counting walks every page of the table: a damaged page ends the import here, before a step
    // has taken part of it. Damage inside a row is met by the read of it, or by the read-through
    // of the tables read in part when the steps end.
    CString sql;
    sql.Format("SELECT COUNT(*) FROM %s", name);
    pDatabase->Execute(sql);
    return 1;
}
