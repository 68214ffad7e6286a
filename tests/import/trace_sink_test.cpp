// The trace sink: off unless an absolute folder holding the trace library is configured before the
// first line; never loaded from a relative folder; the first line decides once; lines reach the
// library's entry whole or cut on a character; the support-reaction import traces its steps.
#include "import/DebugTrace.h"
#include "import/ImportState.h"
#include "import/db/CADODataBase.h"
#include "model/structure/CSupportReactionStore.h"
#include "tests/import/ImportTestFixture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

const std::string kTraceFolder = RC_TRACELIB_DIR;

class TraceSink : public ImportTest
{
protected:
    void SetUp() override
    {
        ImportTest::SetUp();
        void* handle = dlopen(LibraryPath().c_str(), RTLD_NOW | RTLD_NOLOAD);
        if (handle == nullptr)
            return;
        typedef void (*ResetFn)();
        if (ResetFn reset = reinterpret_cast<ResetFn>(dlsym(handle, "TraceProbeReset")))
            reset();
        dlclose(handle);
    }
    static std::string LibraryPath() { return kTraceFolder + "/xTRACE.Dll"; }
    // The lines the stand-in library has been handed, each "kind,a,b,c:text".
    static std::vector<std::string> Calls()
    {
        void* handle = dlopen(LibraryPath().c_str(), RTLD_NOW | RTLD_NOLOAD);
        if (handle == nullptr)
            return {};
        typedef const std::vector<std::string>* (*ProbeFn)();
        ProbeFn probe = reinterpret_cast<ProbeFn>(dlsym(handle, "TraceProbeCalls"));
        std::vector<std::string> calls = probe ? *probe() : std::vector<std::string>();
        dlclose(handle);
        return calls;
    }
};

TEST_F(TraceSink, WithoutAFolderNothingIsLoaded)
{
    DebugTrace("line %d\n", 1);
    EXPECT_TRUE(ImportState().bTraceLoadTried);
    EXPECT_EQ(ImportState().hTraceModule, nullptr);
}

// From the folder that holds tracelib/xTRACE.Dll, a relative folder would find the library.
TEST_F(TraceSink, ARelativeFolderIsRefused)
{
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof(previous)), nullptr);
    ASSERT_EQ(chdir((kTraceFolder + "/..").c_str()), 0);
    EXPECT_EQ(access("tracelib/xTRACE.Dll", F_OK), 0);
    EXPECT_FALSE(SetTraceFolder("tracelib"));
    EXPECT_FALSE(SetTraceFolder("tracelib/"));
    EXPECT_FALSE(SetTraceFolder(nullptr));
    DebugTrace("line\n");
    EXPECT_EQ(ImportState().hTraceModule, nullptr);
    ASSERT_EQ(chdir(previous), 0);
}

TEST_F(TraceSink, LinesReachTheEntryWithItsFiveArguments)
{
    ASSERT_TRUE(SetTraceFolder(kTraceFolder.c_str()));
    DebugTrace("通过读表%s，一共得到了%d个记录。\n", "[Story Data]", 3);
    DebugTrace("%s", "");
    DebugTrace("end\n");
    EXPECT_EQ(Calls(), (std::vector<std::string>{"1,0,0,0:通过读表[Story Data]，一共得到了3个记录。\n", "1,0,0,0:end\n"}));
}

TEST_F(TraceSink, ALongLineIsCutToFitOnAWholeCharacter)
{
    ASSERT_TRUE(SetTraceFolder(kTraceFolder.c_str()));
    std::string text(510, 'a');
    text += "表表";   // the first pair ends at byte 512: neither fits whole in 511 bytes
    DebugTrace("%s", text.c_str());
    std::vector<std::string> calls = Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], "1,0,0,0:" + std::string(510, 'a'));
}

TEST_F(TraceSink, TheFirstLineDecidesOnce)
{
    DebugTrace("before\n");
    ASSERT_TRUE(SetTraceFolder(kTraceFolder.c_str()));
    DebugTrace("after\n");
    EXPECT_EQ(ImportState().hTraceModule, nullptr);
    EXPECT_TRUE(Calls().empty());
}

// A library of that name without the export: loaded at the first line, never called, freed on reset.
// The name is found without regard to case.
TEST_F(TraceSink, ALibraryWithoutTheEntryIsLoadedAndFreedButNeverCalled)
{
    Dl_info info;
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&sqlite3_libversion), &info), 0);
    TempFolder folder;
    ASSERT_EQ(symlink(info.dli_fname, (folder.Path() + "xtrace.dll").c_str()), 0);
    ASSERT_TRUE(SetTraceFolder(folder.Path().c_str()));
    DebugTrace("one\n");
    EXPECT_NE(ImportState().hTraceModule, nullptr);
    EXPECT_EQ(ImportState().pfnTraceEntry, nullptr);
    DebugTrace("two\n");
    ResetImportState();
    EXPECT_EQ(ImportState().hTraceModule, nullptr);
}

TEST_F(TraceSink, TheSupportReactionImportTracesItsSteps)
{
    ASSERT_TRUE(SetTraceFolder(kTraceFolder.c_str()));
    fx.Table("Static Load Cases").Row({{"Case", "DL"}, {"Type", "DEAD"}});
    fx.Table("Static Load Cases").Row({{"Case", "DL"}, {"Type", "DEAD"}});
    fx.Table("Load Combinations").Row({{"Combo", "C"}, {"Case", "DL"}});
    fx.Table("Support Reactions").Row({{"Story", "BASE"}, {"Point", "(1)"}, {"Load", "C"}});
    fx.Table("Support Reactions").Row({{"Story", "BASE"}, {"Point", "(1)"}, {"Load", "DL"}});
    fx.Table("Objects and Elements - Joints").Row({{"JointElem", "1"}});
    CADODataBase db;
    ASSERT_TRUE(db.OpenFromScript(fx.Script().c_str()));
    CSupportReactionStore store;
    ASSERT_EQ(store.ReadSupportReactions(&db, 1, 1), 0);

    std::vector<std::string> calls = Calls();
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(calls.front(), "1,0,0,0:\n读取数据库和分析组织数据开始！\n");
    EXPECT_EQ(calls.back(), "1,0,0,0:读取数据库和分析组织数据结束！\n\n");
    auto has = [&](const std::string& text) {
        return std::find(calls.begin(), calls.end(), "1,0,0,0:" + text) != calls.end();
    };
    EXPECT_TRUE(has("通过读表[Static Load Cases]，一共得到了2个记录。\n"));
    EXPECT_TRUE(has("通过读表[Static Load Cases]，一共得到了1个Type字段是\"DEAD\"的Case值。\n"));
    EXPECT_TRUE(has("通过读数据库表[Support Reactions]，一共得到了2个点数据组。\n"));
    EXPECT_TRUE(has("0、对点数据组的坐标进行了赋值,读的表[Objects and Elements - Joints]\n"));
}

}  // namespace
