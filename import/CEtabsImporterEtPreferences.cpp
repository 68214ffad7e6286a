// The ".$et" preferences: the ground story named in the general design preferences of the ETABS
// text file beside the database. The concrete design preferences are read past; nothing of them
// is kept.
#include "import/CEtabsImporter.h"

#include "model/kit/COptions.h"
#include "model/structure/RbDataObj.h"
#include "platform/CException.h"
#include "platform/CStdioFile.h"
#include "platform/Path.h"

namespace {

// Reads lines until one contains marker; FALSE at the end of the file.
BOOL SkipToBlock(CStdioFile& file, const char* marker)
{
    CString line;
    while (file.ReadString(line)) {
        if (line.Find(marker) >= 0)
            return TRUE;
    }
    return FALSE;
}

// The text between the first two double quotes after the keyword's first occurrence, as it stands.
// FALSE when the line does not quote a value there: such a line names nothing.
BOOL QuotedValueAfter(const CString& line, const char* keyword, CString& value)
{
    const int at = line.Find(keyword);
    if (at < 0)
        return FALSE;
    const int open = line.Find('"', at + static_cast<int>(strlen(keyword)));
    if (open < 0)
        return FALSE;
    const int close = line.Find('"', open + 1);
    if (close < 0)
        return FALSE;
    value = line.Mid(open + 1, close - open - 1);
    return TRUE;
}

}  // namespace

int CEtabsImporter::ReadEtPreferences(const char* folder, const char* modelName)
{
    const CString name = CString(modelName ? modelName : "") + ".$et";
    const CString path = JoinModelPath(folder ? folder : "", name);
    CStdioFile file;
    // The import goes on without the file; the person is told once why the ground story kept its
    // default.
    if (!file.Open(path, CFile::modeRead | CFile::typeText | CFile::shareDenyWrite)) {
        if (ResolveModelFile(path).empty())
            Report(ReportClass::Note, "警告：没有找到文件" + name + "，未读取其中的工程设置。");
        else
            Report(ReportClass::Doubtful, "警告：无法读取文件" + name + "，未读取其中的工程设置。");
        return 0;
    }
    try {
        if (!SkipToBlock(file, "$ GENERAL DESIGN PREFERENCES")) {
            Report(ReportClass::Note, "警告：文件" + name + "中没有“$ GENERAL DESIGN PREFERENCES”段，未读取底层设置。");
        } else {
            CString line;
            // At the end of the file the line read is empty, which ends the block.
            while (file.ReadString(line), line.Find("GENERALPREFERENCE") >= 0) {
                CString ground;
                if (!QuotedValueAfter(line, "GROUNDSTORY", ground))
                    continue;
                const LONG index = m_pOwner->GetStoryIndexByName(ground);
                if (index == RbStructure::kNoStory)
                    continue;
                COptions* options = m_pOwner->GetOptions();
                options->m_wGroundStory1 = static_cast<WORD>(index);
                options->m_wGroundStory2 = static_cast<WORD>(index);
            }
        }
        file.SeekToBegin();
        if (SkipToBlock(file, "$ CONCRETE DESIGN PREFERENCES")) {
            CString line;
            while (file.ReadString(line), line.Find("CONCRETEPREFERENCE") >= 0) {
            }
        }
    } catch (const CFileException&) {
        Report(ReportClass::Doubtful, "警告：读取文件" + name + "时出错，其余的工程设置未读取。");
        file.Close();
        return 0;
    } catch (...) {
        // What was set before the failure stays.
    }
    file.Close();
    return 1;
}
