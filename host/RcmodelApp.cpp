#include "host/RcmodelApp.h"

#include "host/ArchiveFile.h"
#include "host/ModelSummary.h"
#include "host/TerminalMessageBox.h"
#include "host/TerminalNotification.h"
#include "import/ImportState.h"
#include "import/db/CADODataBase.h"
#include "import/tables/TableExists.h"
#include "model/structure/RbDataObj.h"
#include "model/structure/RbModelJob.h"
#include "platform/CArchive.h"
#include "platform/CException.h"
#include "platform/Encoding.h"
#include "platform/MessageBox.h"
#include "platform/Path.h"
#include "platform/RegularFile.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The model a job left for the process's end, held so that a memory checker counts it in use.
RbDataObj* modelLeftToExit = nullptr;

// The handler stays installed for one run only: the library's boxes fall back to their default
// after it, and a test that runs the job twice gets a fresh handler each time. Each box takes the
// class the library gave the notification just before it.
class MessageBoxScope
{
public:
    MessageBoxScope(TerminalMessageBox& box, TerminalNotification& notification)
    {
        SetMessageBoxHandler([&box, &notification](HWND, const char* text, const char* caption, UINT flags) {
            TerminalNotification::BoxClass given = notification.TakeBoxClass();
            if (!given.given) return box.Show(text, caption, flags);
            return box.Show(text, caption, flags, given.kind, given.reason);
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

// Why a file failed, for a message that names the file itself (in the terminal's own spelling).
std::string FileErrorReason(const CFileException& e)
{
    return e.GetReason().IsEmpty() ? ExceptionText(e) : GbkToUtf8(e.GetReason().c_str());
}

// Why an import failed: the errors and the doubtful reports, each with the table it speaks of, and
// the boxes of those classes, in that order. Notes (an optional table the export lacks, say) are no
// reason for a failure and would only hide the one that is.
std::vector<std::string> Problems(const TerminalNotification& notification, const TerminalMessageBox& box)
{
    std::vector<std::string> problems;
    for (const TerminalNotification::Report& report : notification.GetReports())
        if (report.kind != ReportClass::Note)
            problems.push_back(report.table.empty() ? report.text : report.table + ": " + report.text);
    for (const TerminalMessageBox::ShownBox& shown : box.GetShownBoxes())
        if (!shown.question && shown.kind != ReportClass::Note) problems.push_back(shown.text);
    return problems;
}

// The reports for the summary by class: reports with the table they speak of, the boxes that only
// told something with the report that says why, and questions with their answers.
SummaryReports Reports(const TerminalNotification& notification, const TerminalMessageBox& box)
{
    SummaryReports reports;
    for (const TerminalNotification::Report& report : notification.GetReports())
        reports.Of(report.kind).reports.push_back(report.table.empty() ? report.text
                                                                        : report.table + ": " + report.text);
    for (const TerminalMessageBox::ShownBox& shown : box.GetShownBoxes()) {
        SummaryReports::List& list = reports.Of(shown.kind);
        if (shown.question)
            list.questions.push_back(SummaryReports::Question{shown.text, shown.answer});
        else
            list.boxes.push_back(SummaryReports::Box{"[" + shown.icon + "] " + shown.text, shown.reason});
    }
    return reports;
}

// The import's questions all ask whether to stop for a fuller export; their default stops it. When
// that default is what stopped the import, the person learns the command that goes on without.
void AddHowToGoOn(const CommandLine& line, const TerminalMessageBox& box, std::vector<std::string>& reasons)
{
    for (const TerminalMessageBox::ShownBox& shown : box.GetShownBoxes()) {
        if (!shown.question || !shown.byDefault) continue;
        reasons.push_back("the question was answered " + shown.answer +
                          " by its default button, which stops the import; rcmodel " + line.folder + " " + line.model +
                          " --answer no imports without the load combinations");
        return;
    }
}

int Fail(const HostStreams& streams, const std::string& message, const std::vector<std::string>& reasons)
{
    streams.err << "rcmodel: " << message << '\n';
    for (const std::string& reason : reasons) streams.err << "  " << reason << '\n';
    return 1;
}

// The library's job on the export; 1 when the model was imported and built.
int ImportExport(RbDataObj& model, const CommandLine& line)
{
    // The terminal's texts are UTF-8; the library's are GBK.
    CString folder = Utf8ToGbk(line.folder), modelName = Utf8ToGbk(line.model);
    return RbModelJob(model).Import(folder.c_str(), modelName.c_str());
}

const char* const kExportExtensions[] = {".mdb", ".$et"};

// The file of the export with that extension, as the library finds it (the name in any case).
std::string ExportFile(const CommandLine& line, const char* extension)
{
    CString path = JoinModelPath(Utf8ToGbk(line.folder), Utf8ToGbk(line.model + extension));
    std::string found = ResolveModelFile(path);
    return found.empty() ? ToFileSystemPath(path) : found;
}

// The names reach the library as GBK: one that GBK cannot hold would name another file.
int CheckExportNames(const CommandLine& line, const HostStreams& streams)
{
    if (!IsRepresentableInGbk(line.folder))
        return Fail(streams, "the folder name " + line.folder + " cannot be represented in GBK", {});
    if (!IsRepresentableInGbk(line.model))
        return Fail(streams, "the model name " + line.model + " cannot be represented in GBK", {});
    return 0;
}

// A FIFO or a device where the export's files belong would be waited on or read without end.
int CheckExportFiles(const CommandLine& line, const HostStreams& streams)
{
    for (const char* extension : kExportExtensions) {
        std::string file = ExportFile(line, extension);
        if (const char* kind = NonRegularFileKind(file))
            return Fail(streams, "the export's file " + file + " is " + kind + ", not a regular file", {});
    }
    return 0;
}

// An export of another ETABS generation names its tables otherwise: a database that opens without
// [Control Parameters] is not one this program reads, whatever else it holds.
bool LacksControlParameters(const CommandLine& line)
{
    CString path = JoinModelPath(Utf8ToGbk(line.folder), Utf8ToGbk(line.model + ".mdb"));
    CADODataBase db;
    try {
        if (!db.Open(CString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + path, "", "")) return false;
        bool lacks = TableExists(&db, "[Control Parameters]") == 0;
        db.Close();
        return lacks;
    } catch (const CException&) {
        return false;
    }
}

int Import(RbDataObj& model, const CommandLine& line, const HostStreams& streams,
           const TerminalNotification& notification, const TerminalMessageBox& box)
{
    std::error_code ignored;
    if (CheckExportNames(line, streams) != 0) return 1;
    if (!std::filesystem::is_directory(line.folder, ignored))
        return Fail(streams, "no folder " + line.folder, {});
    if (CheckExportFiles(line, streams) != 0) return 1;
    if (ImportExport(model, line) != 0) return 0;
    std::vector<std::string> reasons = Problems(notification, box);
    if (reasons.empty())
        reasons.push_back("the database " + line.folder + "/" + line.model +
                          ".mdb did not open, or is not a complete ETABS export");
    AddHowToGoOn(line, box, reasons);
    if (LacksControlParameters(line))
        return Fail(streams, "the database " + line.folder + "/" + line.model +
                                 ".mdb is not an ETABS 9 table export: it has no table [Control Parameters], which "
                                 "every export of ETABS 9 (9.0.9 or later) holds",
                    reasons);
    return Fail(streams, "nothing was imported from " + line.folder + "/" + line.model, reasons);
}

int Load(RbDataObj& model, const std::string& file, const HostStreams& streams)
{
    try {
        // The library's load reads one whole model: bytes after it are an archive error.
        RbModelJob(model).LoadFile(file.c_str());
    } catch (const CFileException& e) {
        return Fail(streams, "cannot open the archive " + file + ": " + FileErrorReason(e), {});
    } catch (const CArchiveException& e) {
        if (const char* kind = ForeignDatabaseKind(file))
            return Fail(streams, "the archive " + file + " is " + kind + ", not a model archive", {});
        return Fail(streams, "the archive " + file + " is damaged or not a model: " + ExceptionText(e), {});
    }
    return 0;
}

// Refused before any work: a save target that is no regular file, one in a folder that is not
// there (the whole import would be lost at its end), or one of the export's own files.
int CheckSaveTarget(const CommandLine& line, const HostStreams& streams)
{
    if (line.saveFile.empty()) return 0;
    const std::string& file = line.saveFile;
    if (const char* kind = NonRegularFileKind(file))
        return Fail(streams, "cannot save the archive " + file + ": is " + kind + ", not a regular file", {});
    std::error_code ignored;
    std::string folder = std::filesystem::path(file).parent_path().string();
    if (!folder.empty() && !std::filesystem::is_directory(folder, ignored))
        return Fail(streams, "cannot save the archive " + file + ": no folder " + folder, {});
    if (!line.loadFile.empty()) return 0;
    for (const char* extension : kExportExtensions) {
        std::string exportFile = ExportFile(line, extension);
        if (IsSameFile(file, exportFile))
            return Fail(streams, "cannot save the archive " + file + ": it is the export's own file " + exportFile, {});
    }
    return 0;
}

int Save(RbDataObj& model, const std::string& file, const HostStreams& streams)
{
    try {
        SaveArchiveFile(model, file);
    } catch (const CFileException& e) {
        return Fail(streams, "cannot save the archive " + file + ": " + FileErrorReason(e), {});
    } catch (const CException& e) {
        return Fail(streams, "cannot save the archive " + file + ": " + ExceptionText(e), {});
    }
    return 0;
}

int Run(RbDataObj& model, const CommandLine& line, const HostStreams& streams, TerminalNotification& notification,
        TerminalMessageBox& box)
{
    bool loading = !line.loadFile.empty();
    if (CheckSaveTarget(line, streams) != 0) return 1;
    int status = loading ? Load(model, line.loadFile, streams) : Import(model, line, streams, notification, box);
    notification.Finish();
    if (status != 0) return status;
    if (!line.saveFile.empty() && Save(model, line.saveFile, streams) != 0) return 1;
    std::string source = loading ? "archive " + line.loadFile : line.folder + "/" + line.model;
    SummaryReports reports = Reports(notification, box);
    const ExportFacts read{GbkToUtf8(ImportState().strEtabsVersion.c_str()),
                           GbkToUtf8(ImportState().strEtabsUnits.c_str())};
    PrintModelSummary(model, source, reports, streams.out, loading ? nullptr : &read);
    if (!line.saveFile.empty()) streams.out << "Saved: " << line.saveFile << '\n';
    return line.strict && !reports.doubtful.Empty() ? kExitDoubtful : 0;
}

}  // namespace

int RunRcmodel(const CommandLine& line, const HostStreams& streams, ModelTeardown teardown)
{
    TerminalNotification notification(streams.err, streams.errTerminal);
    TerminalMessageBox box(streams.err, streams.in, streams.interactive, line.answer);
    MessageBoxScope scope(box, notification);
    try {
        std::unique_ptr<RbDataObj> model(new RbDataObj);
        model->setNotification(&notification);
        const int status = Run(*model, line, streams, notification, box);
        if (teardown == ModelTeardown::LeaveToExit) modelLeftToExit = model.release();
        return status;
    } catch (const CException& e) {
        notification.Finish();
        return Fail(streams, "unexpected error: " + ExceptionText(e), {});
    } catch (const std::exception& e) {
        notification.Finish();
        return Fail(streams, std::string("unexpected error: ") + e.what(), {});
    }
}
