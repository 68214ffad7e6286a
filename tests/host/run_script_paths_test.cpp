// ./run.sh called from another folder: FOLDER and --save are taken from the caller's folder, as a
// person types them there. The script runs in a copy of the checkout whose setup and build steps
// are stand-ins (the build folder holds the real program), so that the test builds nothing.
#include "tests/host/HostRun.h"
#include "tests/host/OneStoryExport.h"
#include "tests/support/ExportFixture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void WriteScript(const std::string& path, const std::string& text)
{
    std::ofstream(path) << "#!/bin/sh\n" << text;
    chmod(path.c_str(), 0755);
}

TEST(RunScriptPaths, FolderAndSaveAreTakenFromTheCallersFolder)
{
    TempFolder temp;
    const std::string checkout = temp.Path() + "checkout", bin = temp.Path() + "bin", exports = temp.Path() + "exports";
    for (const std::string& folder : {checkout, checkout + "/scripts", checkout + "/build", bin, exports})
        mkdir(folder.c_str(), 0777);
    std::ofstream(checkout + "/run.sh") << ReadFileBytes(std::string(RC_SOURCE_DIR) + "/run.sh");
    chmod((checkout + "/run.sh").c_str(), 0755);
    WriteScript(checkout + "/scripts/setup.sh", "exit 0\n");
    WriteScript(bin + "/cmake", "exit 0\n");
    ASSERT_EQ(symlink((std::string(RC_BINARY_DIR) + "/rcmodel").c_str(), (checkout + "/build/rcmodel").c_str()), 0);

    ExportFixture fx;
    AddOneStoryTables(fx);
    const std::string exported = fx.Write("TEST97");
    ASSERT_EQ(symlink(exported.c_str(), (exports + "/TEST97").c_str()), 0);

    const std::string command = "cd '" + exports + "' && PATH='" + bin + "':\"$PATH\" ../checkout/run.sh TEST97 TEST97 " +
                                "--answer no --save out.rcm >'" + temp.Path() + "run.out' 2>&1";
    const int status = std::system(command.c_str());
    const std::string output = ReadFileBytes(temp.Path() + "run.out");
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("Model: TEST97/TEST97\n"), std::string::npos) << output;
    EXPECT_NE(output.find("Saved: out.rcm\n"), std::string::npos) << output;
    struct stat saved;
    EXPECT_EQ(stat((exports + "/out.rcm").c_str(), &saved), 0) << "not saved in the caller's folder";
}

}  // namespace
