// What the Access reader process costs. Each iteration copies tables of the shared Access files
// into an in-memory database three ways: through the layer with its reader process (the
// import's way), through the layer reading in this process (the same build without the
// process), and with libmdb alone in this process decoding every value as mdb-export does (the
// floor). Two cases: every table of the shared files but the large one (some forty small tables
// in ten files, each file opened once: the cost per file and per table shows), and the
// 200,000-row table of the synthetic file alone (the cost per row shows). No tool here writes an
// Access file, so a real export of many tables is stood in for by the shared files. The summary
// takes the fastest of each way and prints the ratios against their targets.
#include "bench/LibmdbFloor.h"
#include "bench/SummaryMain.h"
#include "import/db/CADOException.h"
#include "import/db/CADOTableSource.h"

#include <benchmark/benchmark.h>
#include <dirent.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

const char kLargeFile[] = "etabs_synthetic.mdb";
const char kLargeTable[] = "Frame Assignments Summary";
// The targets: the reader process within 1.25x reading in process and within 4x libmdb alone on
// many tables, within 1.3x libmdb alone on the large table.
const double kInProcessTarget = 1.25, kManyTablesFloorTarget = 4.0, kLargeTableFloorTarget = 1.3;

struct AccessFile
{
    std::string path;
    bool jet3 = false;
    std::vector<std::string> tables;
};

std::string Folder() { return std::string(RC_TESTDATA_DIR) + "/access"; }

// Jet 3 has version byte 0 in its header.
bool IsJet3(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    char header[0x15] = {};
    return in.read(header, sizeof(header)) && header[0x14] == 0;
}

// The shared files and the tables of each case; a file without tables in the case is left out.
std::vector<AccessFile> FilesOfCase(bool large)
{
    std::vector<std::string> names;
    if (DIR* dir = opendir(Folder().c_str())) {
        while (dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name.size() > 4 && (name.compare(name.size() - 4, 4, ".mdb") == 0 || name.compare(name.size() - 6, 6, ".accdb") == 0))
                names.push_back(name);
        }
        closedir(dir);
    }
    std::sort(names.begin(), names.end());
    std::vector<AccessFile> files;
    SetAccessReadInProcess(true);
    for (const std::string& name : names) {
        AccessFile file{Folder() + "/" + name, IsJet3(Folder() + "/" + name), {}};
        try {
            CMdbTableSource source(file.path, file.jet3);
            for (const std::string& table : source.GetTableNames())
                if ((name == kLargeFile && table == kLargeTable) == large) file.tables.push_back(table);
        } catch (const CADOException&) {
            continue;
        }
        if (!file.tables.empty()) files.push_back(file);
    }
    SetAccessReadInProcess(false);
    return files;
}

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The layer's copy of every table of the case (of none: the files opened and closed only);
// false when a table fails.
bool CopyThroughTheLayer(const std::vector<AccessFile>& files, bool inProcess, bool tables = true)
{
    SetAccessReadInProcess(inProcess);
    bool whole = true;
    for (const AccessFile& file : files) {
        sqlite3* db = nullptr;
        sqlite3_open(":memory:", &db);
        try {
            CMdbTableSource source(file.path, file.jet3);
            if (tables)
                for (const std::string& table : file.tables) source.CopyTable(table, db);
        } catch (const CADOException&) {
            whole = false;
        }
        sqlite3_close(db);
    }
    SetAccessReadInProcess(false);
    return whole;
}

bool ReadWithLibmdb(const std::vector<AccessFile>& files)
{
    for (const AccessFile& file : files)
        if (LibmdbReadFile(file.path, file.tables) < 0) return false;
    return true;
}

struct Measured
{
    int files = 0, tables = 0;
    double process = 0, inProcess = 0, floor = 0;  // the fastest of each, in seconds
    double openProcess = 0, openInProcess = 0;     // the files opened and closed only
};

std::map<bool, Measured>& Results()
{
    static std::map<bool, Measured> results;
    return results;
}

void Keep(double& fastest, double seconds, long iteration)
{
    if (iteration == 0 || seconds < fastest) fastest = seconds;
}

void BM_AccessReaderProcess(benchmark::State& state)
{
    const bool large = state.range(0) != 0;
    const std::vector<AccessFile> files = FilesOfCase(large);
    if (files.empty()) return state.SkipWithError("the shared Access files are not on this machine");
    Measured measured;
    measured.files = static_cast<int>(files.size());
    for (const AccessFile& file : files) measured.tables += static_cast<int>(file.tables.size());
    long iteration = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        if (!CopyThroughTheLayer(files, false)) return state.SkipWithError("a table failed in the reader process");
        const double process = SecondsSince(start);
        start = std::chrono::steady_clock::now();
        if (!CopyThroughTheLayer(files, true)) return state.SkipWithError("a table failed in process");
        const double inProcess = SecondsSince(start);
        start = std::chrono::steady_clock::now();
        if (!ReadWithLibmdb(files)) return state.SkipWithError("libmdb could not read a table");
        const double floor = SecondsSince(start);
        start = std::chrono::steady_clock::now();
        CopyThroughTheLayer(files, false, false);
        const double openProcess = SecondsSince(start);
        start = std::chrono::steady_clock::now();
        CopyThroughTheLayer(files, true, false);
        const double openInProcess = SecondsSince(start);
        state.SetIterationTime(process);
        Keep(measured.openProcess, openProcess, iteration);
        Keep(measured.openInProcess, openInProcess, iteration);
        Keep(measured.process, process, iteration);
        Keep(measured.inProcess, inProcess, iteration);
        Keep(measured.floor, floor, iteration);
        ++iteration;
    }
    Results()[large] = measured;
    state.counters["tables"] = measured.tables;
    state.counters["process/in_process"] = measured.process / measured.inProcess;
    state.counters["process/libmdb"] = measured.process / measured.floor;
}

void PrintRatio(const char* what, double ratio, double target)
{
    std::printf("    %-32s %6.2fx (target %.2fx)%s\n", what, ratio, target, ratio <= target ? "" : "  MISSED");
}

void PrintSummary()
{
    if (Results().empty()) return;
    std::printf("\nAccess tables copied through the reader process, in process, and by libmdb alone (fastest of each):\n");
    for (const auto& [large, m] : Results()) {
        std::printf("  %s: %d tables; reader process %.1f ms, in process %.1f ms, libmdb alone %.1f ms\n",
                    large ? "the 200,000-row table" : "every small table of the shared files", m.tables, m.process * 1000,
                    m.inProcess * 1000, m.floor * 1000);
        if (large) {
            PrintRatio("reader process / libmdb alone", m.process / m.floor, kLargeTableFloorTarget);
        } else {
            PrintRatio("reader process / in process", m.process / m.inProcess, kInProcessTarget);
            PrintRatio("reader process / libmdb alone", m.process / m.floor, kManyTablesFloorTarget);
            // An import opens one file: what the process adds per file (a reader started and ended)
            // and per table tells what it adds to one export of many tables.
            const double perFile = (m.openProcess - m.openInProcess) / m.files;
            const double perTable = ((m.process - m.inProcess) - (m.openProcess - m.openInProcess)) / m.tables;
            std::printf("    the reader process adds %.2f ms per file (%d files) and %.3f ms per table\n", perFile * 1000,
                        m.files, perTable * 1000);
        }
    }
}

}  // namespace

BENCHMARK(BM_AccessReaderProcess)
    ->ArgName("large")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(7)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return RunBenchmarksThenSummary(argc, argv, PrintSummary); }
