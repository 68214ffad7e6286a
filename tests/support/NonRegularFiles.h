// NonRegularFiles: the things that can stand where a regular file is expected: a FIFO with no
// writer (an open for reading waits for ever), a character device that reads without end
// (/dev/zero, reached through a symbolic link) and a folder. Each is made under a name in folder.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

struct SpecialFile
{
    const char* what;
    std::string path;
    const char* kind;  // as the refusal names it
};

// The three kinds, each as name in a sub-folder of its own of folder (which ends in "/" and is made
// when missing); a kind that cannot be made here is left out, and the test told so.
inline std::vector<SpecialFile> MakeNonRegularFiles(const std::string& folder, const std::string& name)
{
    std::vector<SpecialFile> files;
    std::string fifo = folder + "fifo/", device = folder + "device/", directory = folder + "folder/";
    for (const std::string& sub : {folder, fifo, device, directory}) mkdir(sub.c_str(), 0777);
    if (mkfifo((fifo + name).c_str(), 0666) == 0) files.push_back({"a FIFO", fifo + name, "a FIFO"});
    if (symlink("/dev/zero", (device + name).c_str()) == 0)
        files.push_back({"/dev/zero", device + name, "a character device"});
    if (mkdir((directory + name).c_str(), 0777) == 0) files.push_back({"a folder", directory + name, "a directory"});
    EXPECT_EQ(files.size(), 3u) << "not every kind of special file could be made in " << folder;
    return files;
}
