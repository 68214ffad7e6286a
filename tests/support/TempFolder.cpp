/*
 * Makes a uniquely named folder for a test, writes and reads files byte for byte, and deletes the
 * tree in the destructor. A failed creation is reported as a test failure and leaves the path
 * empty, which the destructor checks before deleting.
 */
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <ftw.h>
#include <iterator>
#include <vector>

namespace {
int RemoveEntry(const char* path, const struct stat*, int, struct FTW*) { return std::remove(path); }
}  // namespace

TempFolder::TempFolder()
{
    std::string pattern = ::testing::TempDir() + "rcmodel-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data())) m_path = std::string(buffer.data()) + "/";
    EXPECT_FALSE(m_path.empty()) << "cannot make a temporary folder from " << pattern;
}

TempFolder::~TempFolder()
{
    // FTW_DEPTH visits contents before their folder, since remove fails on a folder that is not
    // empty; FTW_PHYS removes symbolic links themselves instead of following them.
    if (!m_path.empty()) nftw(m_path.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}

std::string TempFolder::Write(const std::string& name, const std::string& bytes) const
{
    std::string path = m_path + name;
    FILE* file = std::fopen(path.c_str(), "wb");
    EXPECT_NE(file, nullptr) << "cannot write " << path;
    if (file) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    return path;
}

std::string ReadFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
