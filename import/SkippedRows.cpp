#include "import/SkippedRows.h"

#include "model/structure/CNotification.h"

namespace {

std::string KeyNoCase(CString text)
{
    text.MakeUpper();
    return std::string(text.c_str(), static_cast<size_t>(text.GetLength()));
}

}  // namespace

void CSkippedRows::NoStory(const CString& story)
{
    Count("S\x01" + KeyNoCase(story), "楼层“" + story + "”");
}

void CSkippedRows::NoSection(const CString& section)
{
    Count("X\x01" + KeyNoCase(section), "截面“" + section + "”");
}

void CSkippedRows::NoMember(const CString& story, const char* kind, const CString& member)
{
    Count("M\x01" + KeyNoCase(story) + '\x01' + kind + '\x01' + KeyNoCase(member),
          "楼层“" + story + "”的" + kind + "“" + member + "”");
}

void CSkippedRows::Count(const std::string& key, const CString& what)
{
    auto found = m_indexOfKey.emplace(key, m_missing.size());
    if (found.second)
        m_missing.push_back(Missing{what, 0});
    ++m_missing[found.first->second].rows;
}

void CSkippedRows::Report()
{
    for (const Missing& missing : m_missing) {
        CString text;
        text.Format("警告：表%s中有%lld行的%s在模型中不存在，已跳过这些行。", m_table.c_str(), missing.rows,
                    missing.what.c_str());
        if (m_sink)
            m_sink->ShowMessage(text);
    }
    m_missing.clear();
    m_indexOfKey.clear();
}
