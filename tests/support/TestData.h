// Where the shared test files are, and a skip for when they are not on this machine.
// Inline, because the test programs (not the support library) are told where the files are.
#pragma once

#include <string>
#include <sys/stat.h>

#ifndef RC_TESTDATA_DIR
#define RC_TESTDATA_DIR "../shared/testdata"
#endif

// The path of a file in the shared Access test folder, or "" when the folder or file is missing.
inline std::string AccessTestFile(const std::string& name)
{
    std::string path = std::string(RC_TESTDATA_DIR) + "/access/" + name;
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? path : std::string();
}

// Skips the running test with a message when the shared Access file is absent.
#define RC_REQUIRE_ACCESS_FILE(var, name)                                                     \
    const std::string var = AccessTestFile(name);                                             \
    if (var.empty()) GTEST_SKIP() << "shared test file " << (name) << " is not on this machine"
