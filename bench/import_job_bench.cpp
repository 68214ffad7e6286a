// The library's whole job (RbModelJob, as the command-line host runs it) on generated exports with
// a wall core, grown along the plan (8 x 8, 16 x 16 and 32 x 32 bays on 5 stories) and along the
// stories (16 x 16 bays on 20 and 80 stories): the job in this process (the import, the boundary
// elements, the merges and the save of the archive into memory, with no one listening to the
// progress) and the shipped rcmodel run as a process (saving the archive beside the export). Beside
// them, SQLite alone reading every table of the same export, two ways: the sqlite3 shell running
// SELECT * on each table (the floor of the targets) and, stricter, a bare C loop touching every
// value. Each iteration times all four; the summary takes the fastest of each, gives the job's and
// the program's times as multiples of both and how the times grow with the members along each axis.
//   build/bench_import_job_bench            (targets: the program within 1.5x the shell's time and
//                                            the job within 1.25x at every size; 4x the members
//                                            costing at most 4.3x the time along either axis)
#include "bench/ExportFolders.h"
#include "bench/SqliteFloor.h"
#include "bench/SummaryMain.h"
#include "model/structure/RbDataObj.h"
#include "model/structure/RbModelJob.h"
#include "model/structure/RbStory.h"
#include "platform/CArchive.h"
#include "platform/Encoding.h"
#include "platform/Win32Module.h"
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
#include <utility>
#include <vector>

namespace {

const char kModel[] = "M";
const double kProgramTarget = 1.5;
const double kJobTarget = 1.25;
const double kGrowthTarget = 4.3;
// The plans grow at this many stories, and the stories on this many bays.
const int kPlanStories = 5;
const int kStoryBays = 16;

// A generated export: bays x bays with a core, on stories.
typedef std::pair<int, int> Plan;   // (bays, stories)

// The folder of the generated export of the plan, written once and removed when the program ends;
// empty when it could not be written.
std::string ExportFolder(const Plan& plan)
{
    static ExportFolders folders("/tmp/rcmodel-import-bench");
    return folders.Folder(plan.first * 1000 + plan.second, [plan](const std::string& folder) {
        BuildingSize size;
        size.stories = plan.second;
        size.baysX = size.baysY = plan.first;
        size.core = true;
        WriteEtabsExport(BuildingPlan(size), folder, kModel);
    });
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

// Runs a program with its standard input read from the file named (or /dev/null) and its outputs
// thrown away. The seconds from the start to its end; a negative number when it could not be run
// or did not end with status 0.
double TimeProcess(const std::vector<std::string>& arguments, const std::string& input)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0) return -1.0;
    if (child == 0) {
        const int in = open(input.empty() ? "/dev/null" : input.c_str(), O_RDONLY);
        const int out = open("/dev/null", O_WRONLY);
        if (in < 0 || out < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(out, 2) < 0) _exit(127);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1.0;
    return SecondsSince(start);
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
    return TimeProcess({"sqlite3", "-readonly", path}, script);
}

// The shipped program beside this benchmark in the build folder, importing the export and saving
// its archive beside it, as a user runs it. The seconds it took; negative when it failed.
double ProgramRunsTheJob(const std::string& folder)
{
    const std::string program = GbkToUtf8(GetModuleFolder().c_str()) + "rcmodel";
    return TimeProcess({program, folder, kModel, "--save", folder + "/" + kModel + ".rcm"}, std::string());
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
    RbModelJob job(model);
    if (job.Import(folder.c_str(), kModel) != 1) return -1;
    CArchive ar(CArchive::store);
    job.Save(ar);
    ar.Close();
    benchmark::DoNotOptimize(ar.GetStoredBytes().size());
    return CountMembers(model);
}

struct Measured
{
    int members = 0;
    double jobSeconds = 0.0;
    double floorSeconds = 0.0;
    double programSeconds = -1.0;   // negative: the program could not be run
    double shellSeconds = -1.0;     // negative: no sqlite3 shell
};

std::map<Plan, Measured>& Results()
{
    static std::map<Plan, Measured> results;
    return results;
}

// The fastest of the iterations, of each: on a shared machine the slower ones measure the
// neighbours more than the job. Negative seconds are no measurement.
void KeepFastest(double seconds, double& fastest)
{
    if (seconds >= 0.0 && (fastest < 0.0 || seconds < fastest)) fastest = seconds;
}

void BM_WholeJobAgainstSqliteFloor(benchmark::State& state)
{
    const Plan plan(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const std::string folder = ExportFolder(plan);
    if (folder.empty()) return state.SkipWithError("the export could not be generated");
    const std::string database = folder + "/" + kModel + ".mdb";
    Measured measured;
    measured.jobSeconds = measured.floorSeconds = -1.0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        if (ReadEveryTable(database) < 0) return state.SkipWithError("SQLite could not read the export");
        KeepFastest(SecondsSince(start), measured.floorSeconds);
        start = std::chrono::steady_clock::now();
        measured.members = RunWholeJob(folder);
        const double job = SecondsSince(start);
        if (measured.members < 0) return state.SkipWithError("the import failed");
        state.SetIterationTime(job);
        KeepFastest(job, measured.jobSeconds);
        KeepFastest(ProgramRunsTheJob(folder), measured.programSeconds);
        KeepFastest(ShellReadsEveryTable(database), measured.shellSeconds);
    }
    Results()[plan] = measured;
    state.counters["members"] = measured.members;
    state.counters["floor_ms"] = measured.floorSeconds * 1000.0;
    state.counters["job/floor"] = measured.jobSeconds / measured.floorSeconds;
    if (measured.shellSeconds > 0.0) {
        state.counters["job/shell"] = measured.jobSeconds / measured.shellSeconds;
        if (measured.programSeconds > 0.0) state.counters["program/shell"] = measured.programSeconds / measured.shellSeconds;
    }
}

// "1.08x", with a mark when over the target; "-" without both times.
std::string Ratio(double seconds, double reference, double target)
{
    if (seconds <= 0.0 || reference <= 0.0) return "-";
    char text[32];
    const double ratio = seconds / reference;
    std::snprintf(text, sizeof text, "%.2fx%s", ratio, target > 0.0 && ratio > target ? " MISSED" : "");
    return text;
}

std::string Milliseconds(double seconds)
{
    if (seconds < 0.0) return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", seconds * 1000.0);
    return text;
}

void PrintTable(const std::map<Plan, Measured>& results)
{
    std::printf("\nWhole job against SQLite reading every table (with a wall core; targets: the program within\n"
                "%.2fx the sqlite3 shell, the in-process job within %.2fx; the bare C loop over the values is the\n"
                "stricter reference):\n",
                kProgramTarget, kJobTarget);
    std::printf("  %-9s %7s %8s %9s %9s %9s %10s %13s %14s %9s\n", "plan", "stories", "members", "shell ms", "loop ms",
                "job ms", "program ms", "job/shell", "program/shell", "job/loop");
    for (const auto& [plan, m] : results) {
        std::printf("  %3d x %-3d %7d %8d %9s %9s %9s %10s %13s %14s %9s\n", plan.first, plan.first, plan.second,
                    m.members, Milliseconds(m.shellSeconds).c_str(), Milliseconds(m.floorSeconds).c_str(),
                    Milliseconds(m.jobSeconds).c_str(), Milliseconds(m.programSeconds).c_str(),
                    Ratio(m.jobSeconds, m.shellSeconds, kJobTarget).c_str(),
                    Ratio(m.programSeconds, m.shellSeconds, kProgramTarget).c_str(),
                    Ratio(m.jobSeconds, m.floorSeconds, 0.0).c_str());
    }
    bool shell = false;
    for (const auto& entry : results) shell = shell || entry.second.shellSeconds > 0.0;
    if (!shell) std::printf("  (no sqlite3 shell: only the bare loop is shown)\n");
}

// How the times grow from one plan of an axis to the next.
void PrintGrowth(const std::string& axis, const std::vector<std::pair<std::string, Measured>>& steps)
{
    if (steps.size() > 1) std::printf("  %s:\n", axis.c_str());
    for (size_t i = 1; i < steps.size(); ++i) {
        const Measured& previous = steps[i - 1].second;
        const Measured& next = steps[i].second;
        const double members = static_cast<double>(next.members) / previous.members;
        // The allowance grows with the members as 4.3 does with 4: time within members^(log 4.3 / log 4).
        const double allowed = std::pow(members, std::log(kGrowthTarget) / std::log(4.0));
        const double job = next.jobSeconds / previous.jobSeconds;
        std::printf("    %s -> %s: members x%.2f, job x%.2f%s", steps[i - 1].first.c_str(), steps[i].first.c_str(),
                    members, job, job <= allowed ? "" : " MISSED");
        if (previous.programSeconds > 0.0 && next.programSeconds > 0.0) {
            const double program = next.programSeconds / previous.programSeconds;
            std::printf(", program x%.2f%s", program, program <= allowed ? "" : " MISSED");
        }
        std::printf(" (allowed x%.2f)\n", allowed);
    }
}

void PrintSummary()
{
    const std::map<Plan, Measured>& results = Results();
    if (results.empty()) return;
    PrintTable(results);
    std::vector<std::pair<std::string, Measured>> alongPlan, alongStories;
    for (const auto& [plan, m] : results) {
        if (plan.second == kPlanStories)
            alongPlan.push_back({std::to_string(plan.first) + " x " + std::to_string(plan.first), m});
        if (plan.first == kStoryBays) alongStories.push_back({std::to_string(plan.second) + " stories", m});
    }
    std::printf("Growth of the times with the members (target: 4x the members at most %.1fx the time):\n",
                kGrowthTarget);
    PrintGrowth("along the plan, on " + std::to_string(kPlanStories) + " stories", alongPlan);
    PrintGrowth("along the stories, on " + std::to_string(kStoryBays) + " x " + std::to_string(kStoryBays) + " bays",
                alongStories);
}

}  // namespace

BENCHMARK(BM_WholeJobAgainstSqliteFloor)
    ->Args({8, kPlanStories})
    ->Args({kStoryBays, kPlanStories})
    ->Args({32, kPlanStories})
    ->Args({kStoryBays, 20})
    ->Args({kStoryBays, 80})
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return RunBenchmarksThenSummary(argc, argv, PrintSummary); }
