// The exports a benchmark generates, one folder per size, each written once when first asked for
// and all removed when the program ends.
#pragma once

#include <stdlib.h>

#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

class ExportFolders
{
public:
    // prefix: the start of the temporary folder's name ("/tmp/rcmodel-import-bench").
    explicit ExportFolders(const std::string& prefix) : m_prefix(prefix) {}
    ~ExportFolders()
    {
        std::error_code ignored;
        if (!m_root.empty()) std::filesystem::remove_all(m_root, ignored);
    }
    ExportFolders(const ExportFolders&) = delete;
    ExportFolders& operator=(const ExportFolders&) = delete;

    // The folder of the export of this size, written by write (into the folder it is given) the
    // first time; empty when it could not be written.
    std::string Folder(int size, const std::function<void(const std::string&)>& write)
    {
        auto found = m_folders.find(size);
        if (found != m_folders.end()) return found->second;
        std::string folder;
        if (MakeRoot()) {
            folder = m_root + "/s" + std::to_string(size);
            try {
                std::filesystem::create_directories(folder);
                write(folder);
            } catch (const std::exception&) {
                folder.clear();
            }
        }
        return m_folders[size] = folder;
    }

private:
    bool MakeRoot()
    {
        if (!m_root.empty()) return true;
        std::string pattern = m_prefix + "-XXXXXX";
        if (!mkdtemp(&pattern[0])) return false;
        m_root = pattern;
        return true;
    }

    std::string m_prefix;
    std::string m_root;
    std::map<int, std::string> m_folders;
};
