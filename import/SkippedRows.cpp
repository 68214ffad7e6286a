#include "import/SkippedRows.h"

#include "model/structure/CNotification.h"

namespace {

std::string KeyOf(const CString& text) { return std::string(text.c_str(), static_cast<size_t>(text.GetLength())); }

std::string KeyNoCase(CString text)
{
    text.MakeUpper();
    return KeyOf(text);
}

}  // namespace

void CSkippedRows::NoStory(const CString& story)
{
    Count("S\x01" + KeyNoCase(story), "的楼层“" + story + "”在模型中不存在，已跳过这些行。");
}

void CSkippedRows::NoSection(const CString& section)
{
    Count("X\x01" + KeyNoCase(section), "的截面“" + section + "”在模型中不存在，已跳过这些行。");
}

void CSkippedRows::NoMember(const CString& story, const char* kind, const CString& member)
{
    Count("M\x01" + KeyNoCase(story) + '\x01' + kind + '\x01' + KeyNoCase(member),
          "的楼层“" + story + "”的" + kind + "“" + member + "”在模型中不存在，已跳过这些行。");
}

bool CSkippedRows::Repeated(std::initializer_list<tagRowKeyPart> key, bool noCase)
{
    std::string rowKey;
    CString columns, first;
    for (const tagRowKeyPart& part : key) {
        rowKey += (noCase ? KeyNoCase(part.value) : KeyOf(part.value)) + '\x01';
        if (!columns.IsEmpty()) {
            columns += "、";
            first += "、";
        }
        columns += part.column;
        first += CString(part.column) + "“" + part.value + "”";
    }
    if (m_rowKeys.insert(rowKey).second) return false;
    // One warning for every repeat of these columns: a table that repeats whole says so once.
    Count("R\x01" + KeyOf(columns), "的" + columns + "与前面的行重复（首个为" + first + "），已跳过这些行，保留第一行。");
    return true;
}

void CSkippedRows::Coincident(const CString& story, const char* kind, const CString& member)
{
    Count(std::string("C\x01") + kind,
          CString("的") + kind + "两端重合（首个为楼层“" + story + "”的" + kind + "“" + member +
              "”），已跳过这些行。");
}

void CSkippedRows::Count(const std::string& key, const CString& what)
{
    auto found = m_indexOfKey.emplace(key, m_skipped.size());
    if (found.second)
        m_skipped.push_back(Skipped{what, 0});
    ++m_skipped[found.first->second].rows;
}

void CSkippedRows::Report()
{
    for (const Skipped& skipped : m_skipped) {
        CString text;
        text.Format("警告：表%s中有%lld行%s", m_table.c_str(), skipped.rows, skipped.what.c_str());
        SendReport(m_sink, ReportClass::Doubtful, text);
    }
    m_skipped.clear();
    m_indexOfKey.clear();
    m_rowKeys.clear();
}
