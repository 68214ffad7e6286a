// --load takes a file only as one whole model: bytes after the model's end mean a damaged file or
// no archive at all, and a database handed over in an archive's place is named for what it is,
// where such files used to load as a model of a few stray nodes with status 0.
#include "model/structure/RbDataObj.h"
#include "platform/CArchive.h"
#include "tests/host/HostRun.h"
#include "tests/support/ExportFixture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string EmptyModelArchive(const TempFolder& folder)
{
    std::string path = folder.Path() + "empty.rcm";
    RbDataObj model;
    CArchive ar(path.c_str(), CArchive::store);
    model.Save(ar);
    ar.Close();
    return path;
}

TEST(ArchiveLoadWhole, LeftOverBytesAndForeignDatabasesEndWithStatusOneAndSayWhy)
{
    TempFolder folder;
    const std::string model = ReadFileBytes(EmptyModelArchive(folder));
    ExportFixture fx;
    fx.Table("Story Data").Row({{"Story", "STORY1"}, {"Elevation", 3000.0}});
    const std::string sqlite = fx.Write("M") + "/M.mdb";
    std::string jetHead("\0\1\0\0Standard Jet DB\0\1\0\0\0", 24);
    struct Case { const char* what; std::string file; std::string message; };
    const Case cases[] = {
        {"bytes after the model", folder.Write("tail.rcm", model + "rest"),
         "is damaged or not a model: archive: 4 bytes follow the end of the model"},
        {"an SQLite export", sqlite, "is an SQLite database, not a model archive"},
        {"an Access database", folder.Write("jet.rcm", jetHead + std::string(4096, '\0')),
         "is an Access database, not a model archive"},
    };
    for (const Case& c : cases) {
        HostRunResult run = RunJob({"--load", c.file.c_str()});
        EXPECT_EQ(run.status, 1) << c.what;
        EXPECT_NE(run.err.find("rcmodel: the archive " + c.file + " " + c.message), std::string::npos)
            << c.what << ": " << run.err;
        EXPECT_EQ(run.out, "") << c.what;
    }
}

}  // namespace
