#include "import/db/CADODataBase.h"

#include "import/db/CADOConnection.h"
#include "import/db/CADOException.h"
#include "platform/Encoding.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

namespace {

bool FileExists(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// PATH-HELPERS: stands in for the platform path helpers (GBK to file-system path, lookup without
// regard to case) until they are merged; replace this function with them then.
std::string ResolveDataFile(const CString& gbkPath)
{
    std::string path = GbkToUtf8(gbkPath.c_str(), gbkPath.GetLength());
    if (path.empty() || FileExists(path)) return path;
    size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    DIR* dir = opendir(folder.c_str());
    if (!dir) return path;
    std::string found;
    while (dirent* entry = readdir(dir)) {
        if (strcasecmp(entry->d_name, name.c_str()) == 0) {
            found = (slash == std::string::npos ? "" : folder + "/") + entry->d_name;
            break;
        }
    }
    closedir(dir);
    return found.empty() ? path : found;
}

}  // namespace

CString DataSourceOfConnectionText(const CString& connect)
{
    static const char kKey[] = "data source=";
    const char* text = connect.c_str();
    for (const char* p = text; *p; ++p) {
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
