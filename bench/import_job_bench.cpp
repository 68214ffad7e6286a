// The whole job of the command-line host on generated exports of 5 stories with a wall core, on
// plans of 8 x 8, 16 x 16 and 32 x 32 bays: the import, the boundary elements, the merges and the
// save of the archive (into memory), with no one listening to the progress. Beside it, SQLite alone
// reading every table of the same export, two ways: the sqlite3 shell running SELECT * on each
// table (the floor of the target) and, stricter, a bare C loop touching every value. Each
// iteration times all three; the summary takes the fastest of each and gives the job's time as a
// multiple of both and how the time grows with the members.
//   build/bench_import_job_bench            (targets: job within 2x the shell's time at every
//                                            size; 4x the members costing at most 4.5x the time)
#include "bench/SqliteFloor.h"
#include "bench/SummaryMain.h"
#include "host/RcmodelApp.h"
#include "host/WallColumnOutline.h"
#include "model/structure/RbDataObj.h"
#include "model/structure/RbStory.h"
#include "platform/CArchive.h"
#include "tools/BuildingPlan.h"
#include "tools/EtabsExport.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

const int kStories = 5;
const char kModel[] = "M";
const double kFloorTarget = 2.0;
const double kGrowthTarget = 4.5;

// The generated exports, one folder per plan, removed when the program ends.
class Exports
{
public:
    ~Exports()
    {
        std::error_code ignored;
        if (!m_root.empty()) std::filesystem::remove_all(m_root, ignored);
    }

    // The folder of the export of bays x bays; empty when it could not be written.
    std::string Folder(int bays)
    {
        auto found = m_folders.find(bays);
        if (found != m_folders.end()) return found->second;
        std::string folder;
        if (MakeRoot()) {
            folder = m_root + "/g" + std::to_string(bays);
            BuildingSize size;
            size.stories = kStories;
            size.baysX = size.baysY = bays;
            size.core = true;
            try {
                WriteEtabsExport(BuildingPlan(size), folder, kModel);
            } catch (const std::exception&) {
                folder.clear();
            }
        }
        return m_folders[bays] = folder;
    }

private:
    bool MakeRoot()
    {
        if (!m_root.empty()) return true;
        char pattern[] = "/tmp/rcmodel-import-bench-XXXXXX";
        if (!mkdtemp(pattern)) return false;
        m_root = pattern;
        return true;
    }

    std::string m_root;
    std::map<int, std::string> m_folders;
};

Exports& TheExports()
{
    static Exports exports;
    return exports;
}

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// SQLite alone: every value of every table, from opening the file to closing it.
long ReadEveryTable(const std::string& path)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return -1;
    }
    std::vector<std::string> tables;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW)
        tables.push_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    long rows = 0;
    for (const std::string& table : tables) {
        sqlite3_prepare_v2(db, ("SELECT * FROM [" + table + "]").c_str(), -1, &statement, nullptr);
        rows += TouchEveryValue(statement);
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return rows;
}

// The sqlite3 shell reading every table of the export (a script of one SELECT * per table, its
// output thrown away): the measure of "reading the tables with SQLite alone" that a user at a
// terminal would take. The seconds it took; a negative number when the shell is not there.
double ShellReadsEveryTable(const std::string& path)
{
    static std::map<std::string, std::string> scripts;
    std::string& script = scripts[path];
    if (script.empty()) {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            return -1.0;
        }
        std::string text;
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW)
            text += std::string("SELECT * FROM [") + reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)) +
                    "];\n";
        sqlite3_finalize(statement);
        sqlite3_close(db);
        script = path + ".read-every-table.sql";
        std::FILE* out = std::fopen(script.c_str(), "w");
        if (!out) return -1.0;
        std::fputs(text.c_str(), out);
        std::fclose(out);
    }
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0) return -1.0;
    if (child == 0) {
        const int in = open(script.c_str(), O_RDONLY);
        const int out = open("/dev/null", O_WRONLY);
        if (in < 0 || out < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0) _exit(127);
        execlp("sqlite3", "sqlite3", "-readonly", path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1.0;
    return SecondsSince(start);
}

int CountMembers(RbDataObj& model)
{
    int members = 0;
    for (int i = 0; i < model.m_arStories.GetSize(); ++i) {
        RbStory& story = *model.m_arStories[i];
        members += story.GetBeamSpanArray().GetSize() + story.GetColumnArray().GetSize() +
                   story.GetWallArray().GetSize() + story.GetSpandrelArray().GetSize();
    }
    return members;
}

// The host's job without its terminal: import, build, save. The members imported; -1 on failure.
int RunWholeJob(const std::string& folder)
{
    RbDataObj model;
    model.m_pfnOutlineProc = WallColumnOutline;
    if (model.ReadData(folder.c_str(), kModel, 1) != 1) return -1;
    BuildImportedModel(model);
    CArchive ar(CArchive::store);
    model.Save(ar);
    ar.Close();
    benchmark::DoNotOptimize(ar.GetStoredBytes().size());
    return CountMembers(model);
}

struct Measured
{
    int members = 0;
    double jobSeconds = 0.0;
    double floorSeconds = 0.0;
    double shellSeconds = -1.0;   // negative: no sqlite3 shell
};

std::map<int, Measured>& Results()
{
    static std::map<int, Measured> results;
    return results;
}

void BM_WholeJobAgainstSqliteFloor(benchmark::State& state)
{
    const int bays = static_cast<int>(state.range(0));
    const std::string folder = TheExports().Folder(bays);
    if (folder.empty()) return state.SkipWithError("the export could not be generated");
    const std::string database = folder + "/" + kModel + ".mdb";
    Measured measured;
    long iterations = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        if (ReadEveryTable(database) < 0) return state.SkipWithError("SQLite could not read the export");
        const double floor = SecondsSince(start);
        start = std::chrono::steady_clock::now();
        measured.members = RunWholeJob(folder);
        const double job = SecondsSince(start);
        if (measured.members < 0) return state.SkipWithError("the import failed");
        state.SetIterationTime(job);
        // The fastest of the iterations, of each: on a shared machine the slower ones measure
        // the neighbours more than the job.
        if (iterations == 0 || floor < measured.floorSeconds) measured.floorSeconds = floor;
        if (iterations == 0 || job < measured.jobSeconds) measured.jobSeconds = job;
        const double shell = ShellReadsEveryTable(database);
        if (shell >= 0.0 && (measured.shellSeconds < 0.0 || shell < measured.shellSeconds)) measured.shellSeconds = shell;
        ++iterations;
    }
    Results()[bays] = measured;
    state.counters["members"] = measured.members;
    state.counters["floor_ms"] = measured.floorSeconds * 1000.0;
    state.counters["job/floor"] = measured.jobSeconds / measured.floorSeconds;
    if (measured.shellSeconds > 0.0) state.counters["job/shell"] = measured.jobSeconds / measured.shellSeconds;
}

void PrintSummary()
{
    const std::map<int, Measured>& results = Results();
    if (results.empty()) return;
    std::printf("\nWhole job against SQLite reading every table (%d stories with a core; target %.1fx the\n"
                "sqlite3 shell; the bare C loop over the values is the stricter reference):\n",
                kStories, kFloorTarget);
    std::printf("  %-9s %9s %9s %9s %9s %10s %10s\n", "plan", "members", "shell ms", "loop ms", "job ms",
                "job/shell", "job/loop");
    for (const auto& [bays, m] : results) {
        const double loopRatio = m.jobSeconds / m.floorSeconds;
        if (m.shellSeconds > 0.0) {
            const double ratio = m.jobSeconds / m.shellSeconds;
            std::printf("  %3d x %-3d %9d %9.1f %9.1f %9.1f %9.2fx %9.2fx%s\n", bays, bays, m.members,
                        m.shellSeconds * 1000.0, m.floorSeconds * 1000.0, m.jobSeconds * 1000.0, ratio, loopRatio,
                        ratio <= kFloorTarget ? "" : "  MISSED");
        } else {
            std::printf("  %3d x %-3d %9d %9s %9.1f %9.1f %10s %9.2fx  (no sqlite3 shell)\n", bays, bays,
                        m.members, "-", m.floorSeconds * 1000.0, m.jobSeconds * 1000.0, "-", loopRatio);
        }
    }
    std::printf("Growth of the job's time with the members (target: 4x the members at most %.1fx the time):\n",
                kGrowthTarget);
    for (auto previous = results.begin(), next = std::next(previous); next != results.end(); previous = next++) {
        const double members = static_cast<double>(next->second.members) / previous->second.members;
        const double time = next->second.jobSeconds / previous->second.jobSeconds;
        // The allowance grows with the members as 4.5 does with 4: time within members^(log 4.5 / log 4).
        const double allowed = std::pow(members, std::log(kGrowthTarget) / std::log(4.0));
        std::printf("  %d x %d -> %d x %d: members x%.2f, time x%.2f (allowed x%.2f)%s\n", previous->first,
                    previous->first, next->first, next->first, members, time, allowed,
                    time <= allowed ? "" : "  MISSED");
    }
}

}  // namespace

BENCHMARK(BM_WholeJobAgainstSqliteFloor)
    ->Arg(8)
    ->Arg(16)
    ->Arg(32)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return RunBenchmarksThenSummary(argc, argv, PrintSummary); }
