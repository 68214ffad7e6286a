#include "host/RcmodelApp.h"

#include "grouping/RbMergeSet.h"
#include "host/ModelSummary.h"
#include "host/TerminalMessageBox.h"
#include "host/TerminalNotification.h"
#include "host/WallColumnOutline.h"
#include "model/structure/RbDataObj.h"
#include "platform/CArchive.h"
#include "platform/CException.h"
#include "platform/Encoding.h"
#include "platform/MessageBox.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The handler stays installed for one run only: the library's boxes fall back to their default
// after it, and a test that runs the job twice gets a fresh handler each time.
class MessageBoxScope
{
public:
    explicit MessageBoxScope(TerminalMessageBox& box)
    {
        SetMessageBoxHandler([&box](HWND, const char* text, const char* caption, UINT flags) {
            return box.Show(text, caption, flags);
        });
    }
    ~MessageBoxScope() { SetMessageBoxHandler(MessageBoxHandler()); }
    MessageBoxScope(const MessageBoxScope&) = delete;
    MessageBoxScope& operator=(const MessageBoxScope&) = delete;
};

std::string ExceptionText(const CException& e)
{
    return e.GetText().IsEmpty() ? std::string("unknown error") : GbkToUtf8(e.GetText().c_str());
}

// What the notification and the boxes reported, in that order.
std::vector<std::string> Problems(const TerminalNotification& notification, const TerminalMessageBox& box)
{
    std::vector<std::string> problems = notification.GetWarnings();
    problems.insert(problems.end(), box.GetShownTexts().begin(), box.GetShownTexts().end());
    return problems;
}

int Fail(const HostStreams& streams, const std::string& message, const std::vector<std::string>& reasons)
{
    streams.err << "rcmodel: " << message << '\n';
    for (const std::string& reason : reasons) streams.err << "  " << reason << '\n';
    return 1;
}

// The library's import of the export; 1 when the model was read.
int ImportExport(RbDataObj& model, const CommandLine& line)
{
    // The terminal's texts are UTF-8; the library's are GBK.
    CString folder = Utf8ToGbk(line.folder), modelName = Utf8ToGbk(line.model);
    return model.ReadData(folder.c_str(), modelName.c_str(), 1);
}

int Import(RbDataObj& model, const CommandLine& line, const HostStreams& streams,
           const TerminalNotification& notification, const TerminalMessageBox& box)
{
    std::error_code ignored;
    if (!std::filesystem::is_directory(line.folder, ignored))
        return Fail(streams, "no folder " + line.folder, {});
    if (ImportExport(model, line) != 0) return 0;
    std::vector<std::string> reasons = Problems(notification, box);
    if (reasons.empty())
        reasons.push_back("the database " + line.folder + "/" + line.model +
                          ".mdb did not open, or is not a complete ETABS export");
    return Fail(streams, "nothing was imported from " + line.folder + "/" + line.model, reasons);
}

int Load(RbDataObj& model, const std::string& file, const HostStreams& streams)
{
    try {
        CArchive ar(file.c_str(), CArchive::load);
        model.Load(ar, kArchiveVersion);
    } catch (const CFileException& e) {
        return Fail(streams, "cannot open the archive " + file + ": " + ExceptionText(e), {});
    } catch (const CArchiveException& e) {
        return Fail(streams, "the archive " + file + " is damaged or not a model: " + ExceptionText(e), {});
    }
    return 0;
}

int Save(const RbDataObj& model, const std::string& file, const HostStreams& streams)
{
    try {
        CArchive ar(file.c_str(), CArchive::store);
        model.Save(ar);
        ar.Close();
    } catch (const CException& e) {
        return Fail(streams, "cannot save the archive " + file + ": " + ExceptionText(e), {});
    }
    return 0;
}

// The boundary elements and their overlap groups of every story, after an import. A loaded archive
// is left as it was saved, so that saving it again writes the same bytes.
void BuildWallColumns(RbDataObj& model)
{
    for (int i = 0; i < model.m_arStories.GetSize(); ++i)
        model.GetWallColSpanData(i, 1);
}

// The grouping of like members across floors, after an import: every story in one range; members are
// drawn alike when their spans, supports and support widths agree (merge mode 0), and a merge is split
// where its members' steel differs by more than a tenth. The settings go into the archive with the
// model as the host's merge options.
const double kReinforcementTolerance = 0.1;
const int kMergeMode = 0;

void BuildMerges(RbDataObj& model)
{
    if (model.m_arStories.GetSize() == 0) return;
    RbMergeSet& merges = model.GetMergeSet();
    merges.MergeBeams(0, -1, kReinforcementTolerance, kMergeMode);
    merges.MergeSpandrels(0, -1, kReinforcementTolerance, kMergeMode);
    merges.MergeColumn(kReinforcementTolerance);
    model.SetMergeOptions(kReinforcementTolerance, kMergeMode, 0.0, 0.0);
}

int Run(RbDataObj& model, const CommandLine& line, const HostStreams& streams, TerminalNotification& notification,
        TerminalMessageBox& box)
{
    bool loading = !line.loadFile.empty();
    int status = loading ? Load(model, line.loadFile, streams) : Import(model, line, streams, notification, box);
    notification.Finish();
    if (status != 0) return status;
    if (!loading) BuildImportedModel(model);
    if (!line.saveFile.empty() && Save(model, line.saveFile, streams) != 0) return 1;
    std::string source = loading ? "archive " + line.loadFile : line.folder + "/" + line.model;
    PrintModelSummary(model, source, Problems(notification, box), streams.out);
    if (!line.saveFile.empty()) streams.out << "Saved: " << line.saveFile << '\n';
    return 0;
}

}  // namespace

void BuildImportedModel(RbDataObj& model)
{
    BuildWallColumns(model);
    BuildMerges(model);
}

int RunRcmodel(const CommandLine& line, const HostStreams& streams)
{
    TerminalNotification notification(streams.err);
    TerminalMessageBox box(streams.err, streams.in, streams.interactive, line.answer);
    MessageBoxScope scope(box);
    try {
        RbDataObj model;
        model.setNotification(&notification);
        model.m_pfnOutlineProc = WallColumnOutline;
        return Run(model, line, streams, notification, box);
    } catch (const CException& e) {
        notification.Finish();
        return Fail(streams, "unexpected error: " + ExceptionText(e), {});
    } catch (const std::exception& e) {
        notification.Finish();
        return Fail(streams, std::string("unexpected error: ") + e.what(), {});
    }
}
