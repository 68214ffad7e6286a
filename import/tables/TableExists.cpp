#include "import/tables/TableExists.h"

#include "import/db/CADODataBase.h"

int TableExists(CADODataBase* pDatabase, const char* name)
{
    if (!pDatabase || !name || !pDatabase->HasTable(name)) return 0;
    // Reading the table now makes its damage end the import here, before a step has taken part of it.
    CString sql;
    sql.Format("SELECT COUNT(*) FROM %s", name);
    pDatabase->Execute(sql);
    return 1;
}
