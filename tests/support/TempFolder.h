// A fresh folder under the test temporary directory, removed with everything in it at the end of
// the test; files are written into it byte for byte, and read back so.
#pragma once

#include <string>

class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder's path, ending in "/".
    const std::string& Path() const { return m_path; }
    // Writes bytes to the file name (a file-system name, relative to the folder); returns its path.
    std::string Write(const std::string& name, const std::string& bytes) const;

private:
    std::string m_path;
};

// The whole file's bytes; empty when it cannot be read.
std::string ReadFileBytes(const std::string& path);
