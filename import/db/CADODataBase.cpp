#include "import/db/CADODataBase.h"

#include "import/db/CADOConnection.h"
#include "import/db/CADOException.h"
#include "platform/Encoding.h"
#include "platform/Path.h"

#include <cctype>
#include <strings.h>

namespace {

// The table that an SQL text of one name names: the text inside brackets or double quotes, or a
// bare word; false for anything else (a name with a blank, unbracketed, is no SQL name).
bool TableOfSqlName(const CString& sqlName, CString& table)
{
    const int length = sqlName.GetLength();
    if (length >= 2 && ((sqlName[0] == '[' && sqlName[length - 1] == ']') || (sqlName[0] == '"' && sqlName[length - 1] == '"'))) {
        table = sqlName.Mid(1, length - 2);
        return !table.IsEmpty();
    }
    for (int i = 0; i < length; ++i) {
        const unsigned char c = static_cast<unsigned char>(sqlName[i]);
        if (!std::isalnum(c) && c != '_') return false;
    }
    table = sqlName;
    return length > 0;
}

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

BOOL CADODataBase::HasTable(const CString& sqlName) const
{
    CString table;
    if (!IsOpen() || !TableOfSqlName(sqlName, table)) return FALSE;
    return m_pConnection->HasTable(table) ? TRUE : FALSE;
}

BOOL CADODataBase::Execute(const CString& sql)
{
    if (!m_pConnection) throw CADOException(CADOException::errGeneric, "the connection is not open");
    m_pConnection->Execute(sql);
    return TRUE;
}

void CADODataBase::ReadThroughUnreadTables()
{
    if (IsOpen()) m_pConnection->ReadThroughUnreadTables();
}
