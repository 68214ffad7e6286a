#include "import/db/CADODataBase.h"

#include "import/db/CADOConnection.h"
#include "import/db/CADOException.h"
#include "platform/Encoding.h"
#include "platform/Path.h"

#include <strings.h>

namespace {

// The file the connection names: looked up without regard to case when the exact name is
// missing, since exports copied from Windows may be named MODEL.MDB.
std::string ResolveDataFile(const CString& path)
{
    std::string found = ResolveModelFile(path.c_str());
    return found.empty() ? ToFileSystemPath(path.c_str()) : found;
}

}  // namespace

CString DataSourceOfConnectionText(const CString& connect)
{
    static const char kKey[] = "data source=";
    const char* text = connect.c_str();
    for (const char* p = text; *p; p += GbkCharLength(p)) {
        if (strncasecmp(p, kKey, sizeof(kKey) - 1) == 0) return CString(p + sizeof(kKey) - 1);
    }
    CString path(connect);
    path.Trim();
    return path;
}

CADODataBase::CADODataBase() : m_pConnection(std::make_shared<CADOConnection>()) {}

CADODataBase::CADODataBase(std::shared_ptr<CADOConnection> connection) : m_pConnection(std::move(connection)) {}

CADODataBase::~CADODataBase() { Close(); }

BOOL CADODataBase::Open(const CString& connect, const CString& user, const CString& password)
{
    if (IsOpen()) Close();
    if (!connect.IsEmpty()) m_strConnection = connect;
    CString path = DataSourceOfConnectionText(m_strConnection);
    if (path.IsEmpty()) throw CADOException(CADOException::errCannotOpen, "no database file named in the connection text");
    m_pConnection->OpenFile(ResolveDataFile(path));
    return TRUE;
}

BOOL CADODataBase::OpenFromScript(const CString& script)
{
    if (IsOpen()) Close();
    m_pConnection->OpenScript(GbkToUtf8(script.c_str(), script.GetLength()));
    return TRUE;
}

BOOL CADODataBase::IsOpen() const { return m_pConnection && m_pConnection->IsOpen() ? TRUE : FALSE; }

void CADODataBase::Close()
{
    if (IsOpen()) m_pConnection->Close();
}

BOOL CADODataBase::Execute(const CString& sql)
{
    if (!m_pConnection) throw CADOException(CADOException::errGeneric, "the connection is not open");
    m_pConnection->Execute(sql);
    return TRUE;
}
