#include "import/SkippedRows.h"

#include "import/ImportMessages.h"
#include "model/structure/CNotification.h"
#include "platform/MessageBox.h"

namespace {

const char kInternalErrorBox[] = "An internal error happens!! :-(";

std::string KeyNoCase(CString text)
{
    text.MakeUpper();
    return std::string(text.c_str(), static_cast<size_t>(text.GetLength()));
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
        Count("S\x01" + KeyNoCase(story), "楼层“" + story + "”", false, boxed);
}

void CSkippedRows::NoSection(const CString& section, bool boxed)
{
    Count("X\x01" + KeyNoCase(section), "截面“" + section + "”", false, boxed);
}

void CSkippedRows::NoMember(const CString& story, const char* kind, const CString& member)
{
    Count("M\x01" + KeyNoCase(story) + '\x01' + kind + '\x01' + KeyNoCase(member),
          "楼层“" + story + "”的" + kind + "“" + member + "”", false, false);
}

void CSkippedRows::Count(const std::string& key, const CString& what, bool base, bool boxed)
{
    auto found = m_indexOfKey.emplace(key, m_missing.size());
    if (found.second)
        m_missing.push_back(Missing{what, 0, base, false});
    Missing& missing = m_missing[found.first->second];
    ++missing.rows;
    missing.boxed = missing.boxed || boxed;
}

CString CSkippedRows::TextOf(const Missing& missing) const
{
    CString text;
    if (missing.base)
        text.Format("表%s中有%lld行属于基底“%s”，基底不是楼层，这些行不是楼层的构件，未导入。", m_table.c_str(),
                    missing.rows, missing.what.c_str());
    else
        text.Format("警告：表%s中有%lld行的%s在模型中不存在，已跳过这些行。", m_table.c_str(), missing.rows,
                    missing.what.c_str());
    return text;
}

void CSkippedRows::Report()
{
    CString reason;
    for (const Missing& missing : m_missing) {
        const CString text = TextOf(missing);
        SendReport(m_sink, missing.base ? ReportClass::Note : ReportClass::Doubtful, text);
        if (!missing.boxed) continue;
        if (!reason.IsEmpty()) reason += "\n";
        reason += text;
    }
    // The box says only that something went wrong; the warnings beside it say what.
    if (!reason.IsEmpty())
        ShowImportBox(ReportClass::Doubtful, kInternalErrorBox, MB_OK | MB_ICONERROR, reason);
    m_missing.clear();
    m_indexOfKey.clear();
}
