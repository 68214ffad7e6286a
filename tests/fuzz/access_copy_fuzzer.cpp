// libFuzzer target for the Access path: any input, opened as a Jet file, must either have every
// table copied into an in-memory database or end in CADOException (for the file or for a table);
// nothing may crash, hang or leak. libmdb reads only files, so each input is written to one; it
// runs in reader processes, whose time is cut short here so that a hung reader costs little.
#include "import/db/CADOException.h"
#include "import/db/CADOTableSource.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// One file per fuzzing process, removed when the process ends.
struct InputFile
{
    std::string path;
    InputFile()
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/rcmodel-access-fuzz-XXXXXX";
        int fd = mkstemp(&pattern[0]);
        if (fd >= 0) {
            close(fd);
            path = pattern;
        }
    }
    ~InputFile()
    {
        if (!path.empty()) std::remove(path.c_str());
    }
};

bool WriteInput(const std::string& path, const uint8_t* data, size_t size)
{
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return false;
    bool written = std::fwrite(data, 1, size, out) == size;
    return std::fclose(out) == 0 && written;
}

void CopyEveryTable(const std::string& path, bool jet3)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(":memory:", &db) != SQLITE_OK) {
        sqlite3_close(db);
        return;
    }
    try {
        CMdbTableSource source(path, jet3);
        for (const std::string& name : source.GetTableNames()) {
            try {
                source.CopyTable(name, db);
            } catch (const CADOException&) {
            }
        }
    } catch (const CADOException&) {
    }
    sqlite3_close(db);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static InputFile file;
    static const bool limited = (SetAccessReadTimeLimit(1, 1), true);
    (void)limited;
    if (file.path.empty() || !WriteInput(file.path, data, size)) return 0;
    // The layer reads Jet 3 text as GBK; the version byte of the header tells Jet 3 (0).
    const bool jet3 = size > 0x14 && data[0x14] == 0;
    CopyEveryTable(file.path, jet3);
    return 0;
}
