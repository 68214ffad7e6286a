// importsave: imports an ETABS export through the library's entry point and saves the model's
// archive, the one `rcmodel FOLDER MODEL --save FILE` writes.
//   importsave FOLDER MODEL FILE    reads FOLDER/MODEL.mdb and FOLDER/MODEL.$et, writes FILE
// Exit status: 0 saved, 1 nothing was imported or the save failed, 2 bad command line.
#include "model/structure/RbModelJob.h"
#include "platform/CException.h"
#include "platform/Encoding.h"

#include <cstdio>
#include <string>

namespace {

// The program's own text is UTF-8 (it is compiled without any character-set option); the
// library's is GBK. Text crosses between them only here.
std::string Utf8(const CString& gbk) { return GbkToUtf8(gbk.c_str()); }

// Status texts and reports of the import, printed as they come.
class PrintedNotification : public CNotification
{
public:
    void ShowReport(ReportClass kind, const char* text) override
    {
        const char* label = kind == ReportClass::Error ? "error" : kind == ReportClass::Doubtful ? "doubtful" : "note";
        std::fprintf(stderr, "%s: %s\n", label, GbkToUtf8(text).c_str());
    }
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: importsave FOLDER MODEL FILE\n");
        return 2;
    }
    std::fprintf(stderr, "rcmodel %s, archive version %u\n", RCMODEL_VERSION_STRING, kArchiveVersion);
    CString folder = Utf8ToGbk(argv[1]), model = Utf8ToGbk(argv[2]);
    PrintedNotification notification;
    RbDataObj building;   // the program owns the model; the model never owns the notification
    building.setNotification(&notification);
    RbModelJob job(building);
    if (job.Import(folder.c_str(), model.c_str()) == 0) {
        std::fprintf(stderr, "importsave: nothing was imported from %s/%s\n", argv[1], argv[2]);
        return 1;
    }
    try {
        job.SaveFile(argv[3]);
    } catch (const CException& e) {
        std::fprintf(stderr, "importsave: cannot save %s: %s\n", argv[3], Utf8(e.GetText()).c_str());
        return 1;
    }
    // A literal of the program's own: UTF-8 on the terminal as it stands.
    std::printf("%s: %d 层 saved in %s\n", argv[2], building.m_arStories.GetSize(), argv[3]);
    return 0;
}
