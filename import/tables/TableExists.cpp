#include "import/tables/TableExists.h"

#include "import/db/CADODataBase.h"
#include "import/db/CADOException.h"

int TableExists(CADODataBase* pDatabase, const char* name)
{
    if (!pDatabase || !name) return 0;
    CString sql;
    sql.Format("SELECT COUNT(*) FROM %s", name);
    try {
        return pDatabase->Execute(sql) ? 1 : 0;
    } catch (const CADOException&) {
        return 0;
    }
}
