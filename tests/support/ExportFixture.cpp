/*
 * Gives a test a throwaway folder holding an SQLite database and a text file that share one model
 * name. EtText's text stays in memory until Write puts it on disk, while ConnectionText only
 * composes a path and does not check that Write has run.
 */
#include "tests/support/ExportFixture.h"

#include "platform/Encoding.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

ExportFixture::ExportFixture()
{
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/rcmodel-export-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) throw std::runtime_error("cannot make a temporary folder from " + pattern);
    m_folder = buffer.data();
}

ExportFixture::~ExportFixture()
{
    // The error_code overload keeps a failed removal from throwing out of the destructor, which
    // would end the test program.
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

std::string ExportFixture::Write(const std::string& model)
{
    m_database.WriteSqlite(m_folder + "/" + model + ".mdb");
    std::ofstream et(m_folder + "/" + model + ".$et", std::ios::binary);
    et << m_etText;
    if (!et) throw std::runtime_error("cannot write " + m_folder + "/" + model + ".$et");
    return m_folder;
}

CString ExportFixture::ConnectionText(const std::string& model) const
{
    return CString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + Utf8ToGbk(m_folder + "/" + model + ".mdb");
}
