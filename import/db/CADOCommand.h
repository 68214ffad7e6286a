// CADOCommand: one SQL command text to be run through a database's connection by
// CADORecordset::Execute.
#pragma once

#include "platform/CString.h"

#include <memory>

class CADODataBase;
class CADOConnection;

class CADOCommand
{
public:
    enum { adCmdText = 1, adCmdTable = 2, adCmdStoredProc = 4 };

    // pDatabase must stay alive while the command is used.
    CADOCommand(CADODataBase* pDatabase, const CString& commandText, long commandType = adCmdText);
    virtual ~CADOCommand() {}

    const CString& GetText() const { return m_strText; }
    long GetType() const { return m_lType; }
    const std::shared_ptr<CADOConnection>& GetConnection() const { return m_pConnection; }

private:
    std::shared_ptr<CADOConnection> m_pConnection;
    CString m_strText;
    long m_lType;
};
