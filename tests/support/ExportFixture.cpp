#include "tests/support/ExportFixture.h"

#include "platform/Encoding.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <vector>

ExportFixture::ExportFixture() : m_folder(m_temp.Path().substr(0, m_temp.Path().size() - 1)) {}

ExportFixture::~ExportFixture() {}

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
