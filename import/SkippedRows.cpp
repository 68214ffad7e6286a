#include "import/SkippedRows.h"

#include "import/ImportMessages.h"
#include "model/structure/CNotification.h"
#include "platform/MessageBox.h"

namespace {

const char kInternalErrorBox[] = "An internal error happens!! :-(";

// Appends the text's bytes to the key, its ASCII letters in upper case when noCase.
void AppendKey(std::string& key, const CString& text, bool noCase)
{
    const size_t at = key.size();
    key.append(text.c_str(), static_cast<size_t>(text.GetLength()));
    if (noCase) MakeUpperGbk(&key[at], text.GetLength());
}

std::string KeyOf(const CString& text)
{
    std::string key;
    AppendKey(key, text, false);
    return key;
}

std::string KeyNoCase(const CString& text)
{
    std::string key;
    AppendKey(key, text, true);
    return key;
}

// The story name of the base level (any case), which the model holds as its base, not as a story.
bool IsBaseLevel(const CString& story)
{
    return story.CompareNoCase("BASE") == 0;
}

}  // namespace

void CSkippedRows::NoStory(const CString& story, bool boxed)
{
    if (IsBaseLevel(story))
        Count("B\x01", story, true, false);
    else
        Count("S\x01" + KeyNoCase(story), "的楼层“" + story + "”在模型中不存在，已跳过这些行。", false, boxed);
}

void CSkippedRows::NoSection(const CString& section, bool boxed)
{
    Count("X\x01" + KeyNoCase(section), "的截面“" + section + "”在模型中不存在，已跳过这些行。", false, boxed);
}

void CSkippedRows::NoMember(const CString& story, const char* kind, const CString& member)
{
    Count("M\x01" + KeyNoCase(story) + '\x01' + kind + '\x01' + KeyNoCase(member),
          "的楼层“" + story + "”的" + kind + "“" + member + "”在模型中不存在，已跳过这些行。", false, false);
}

bool CSkippedRows::Repeated(std::initializer_list<tagRowKeyPart> key, bool noCase)
{
    m_rowKey.clear();
    for (const tagRowKeyPart& part : key) {
        AppendKey(m_rowKey, part.value, noCase);
        m_rowKey += '\x01';
    }
    // Every row of a table is asked: the warning's texts are made only for a repeat.
    bool isNew = false;
    m_rowKeys.Insert(m_rowKey, &isNew);
    if (isNew) return false;
    CString columns, first;
    for (const tagRowKeyPart& part : key) {
        if (!columns.IsEmpty()) {
            columns += "、";
            first += "、";
        }
        columns += part.column;
        first += CString(part.column) + "“" + part.value + "”";
    }
    // One warning for every repeat of these columns: a table that repeats whole says so once.
    Count("R\x01" + KeyOf(columns), "的" + columns + "与前面的行重复（首个为" + first + "），已跳过这些行，保留第一行。",
          false, false);
    return true;
}

void CSkippedRows::Coincident(const CString& story, const char* kind, const CString& member)
{
    Count(std::string("C\x01") + kind,
          CString("的") + kind + "两端重合（首个为楼层“" + story + "”的" + kind + "“" + member + "”），已跳过这些行。",
          false, false);
}

void CSkippedRows::Count(const std::string& key, const CString& what, bool base, bool boxed)
{
    auto found = m_indexOfKey.emplace(key, m_skipped.size());
    if (found.second)
        m_skipped.push_back(Skipped{what, 0, base, false});
    Skipped& skipped = m_skipped[found.first->second];
    ++skipped.rows;
    skipped.boxed = skipped.boxed || boxed;
}

CString CSkippedRows::TextOf(const Skipped& skipped) const
{
    CString text;
    if (skipped.base)
        text.Format("表%s中有%lld行属于基底“%s”，基底不是楼层，这些行不是楼层的构件，未导入。", m_table.c_str(),
                    skipped.rows, skipped.what.c_str());
    else
        text.Format("警告：表%s中有%lld行%s", m_table.c_str(), skipped.rows, skipped.what.c_str());
    return text;
}

void CSkippedRows::Report()
{
    CString reason;
    for (const Skipped& skipped : m_skipped) {
        const CString text = TextOf(skipped);
        SendReport(m_sink, skipped.base ? ReportClass::Note : ReportClass::Doubtful, text);
        if (!skipped.boxed) continue;
        if (!reason.IsEmpty()) reason += "\n";
        reason += text;
    }
    // The box says only that something went wrong; the warnings beside it say what.
    if (!reason.IsEmpty())
        ShowImportBox(ReportClass::Doubtful, kInternalErrorBox, MB_OK | MB_ICONERROR, reason);
    m_skipped.clear();
    m_indexOfKey.clear();
    m_rowKeys.clear();
}
