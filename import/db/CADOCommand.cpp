#include "import/db/CADOCommand.h"

#include "import/db/CADODataBase.h"

CADOCommand::CADOCommand(CADODataBase* pDatabase, const CString& commandText, long commandType)
    : m_pConnection(pDatabase ? pDatabase->GetConnection() : nullptr), m_strText(commandText), m_lType(commandType)
{
}
