/*
 * Checks how the program finds its own folder and names a file beside it, and how the Win32 module
 * and library calls behave on this platform. The folder cut is tried on fixed paths first, then on
 * the running program, with /proc/self/exe as the independent source of the expected path. The
 * library test calls a C library function found by name and covers the failing lookups.
 */
#include "platform/Path.h"
#include "platform/Win32Library.h"
#include "platform/Win32Module.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <unistd.h>

TEST(HostFolder, TheFolderIsCutAfterTheLastRealSeparator)
{
    struct Case { const char* path; const char* folder; };
    const Case cases[] = {
        {"C:\\App\\host.exe", "C:\\App\\"},
        {"/opt/app/host", "/opt/app/"},
        {"host.exe", ""},
        {"/opt/\xD5\x5C" "host", "/opt/"},  // the pair ending in 0x5C is part of the name
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_STREQ(FolderOfModulePath(c.path), c.folder) << c.path;
}

TEST(HostFolder, TheRunningProgramsFolderEndsInASeparatorAndNamesTheIniBesideIt)
{
    // readlink writes no terminating zero, so the array starts zeroed and its last byte is kept
    // out of reach.
    char self[4096] = {};
    ASSERT_GT(readlink("/proc/self/exe", self, sizeof(self) - 1), 0);
    std::string expected(self);
    expected.erase(expected.rfind('/') + 1);

    CString folder = GetModuleFolder();
    EXPECT_EQ(std::string(folder.c_str()), expected);  // the build folder's name is ASCII
    EXPECT_TRUE(PathEndsWithSeparator(folder));
    EXPECT_STREQ(JoinModelPath(folder, "framepost.ini"), (expected + "framepost.ini").c_str());
}

TEST(HostFolder, ModuleFileNameIsCutToTheBuffer)
{
    HMODULE self = GetModuleHandleA(nullptr);
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(GetModuleHandleA("other.dll"), nullptr);
    char full[4096];
    DWORD length = GetModuleFileNameA(self, full, sizeof(full));
    ASSERT_GT(length, 4u);
    EXPECT_EQ(std::strlen(full), length);
    char small[4];
    // A cut name returns the buffer size, not the full length: 4 here, for 3 characters and the
    // zero.
    EXPECT_EQ(GetModuleFileNameA(self, small, sizeof(small)), sizeof(small));
    EXPECT_EQ(std::string(small), std::string(full, 3));
}

TEST(HostFolder, DynamicLibrariesLoadLookUpAndFree)
{
    HMODULE libc = LoadLibraryA("libc.so.6");
    ASSERT_NE(libc, nullptr);
    typedef size_t (*StrlenProc)(const char*);
    StrlenProc length = reinterpret_cast<StrlenProc>(GetProcAddress(libc, "strlen"));
    ASSERT_NE(length, nullptr);
    // The looked-up pointer is called before FreeLibrary, as it may not outlive the loaded
    // library.
    EXPECT_EQ(length("xTRACE"), 6u);
    EXPECT_EQ(GetProcAddress(libc, "MagicTraceProc"), nullptr);
    EXPECT_TRUE(FreeLibrary(libc));

    EXPECT_EQ(LoadLibraryA("/nonexistent\\xTRACE.Dll"), nullptr);
    EXPECT_EQ(GetProcAddress(nullptr, "strlen"), nullptr);
    EXPECT_FALSE(FreeLibrary(nullptr));
}
