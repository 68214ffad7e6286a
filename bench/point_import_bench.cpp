// The import of an export of many points and the beams between them (the points' look-up from
// label to node, filled once per row and asked twice per beam): 1e4, 3e4, 1e5 and 1e6 points on
// two stories, every other pair of points joined by a beam. The summary gives each size's time
// and how it grows.
//   build/bench_point_import_bench          (targets: 1e5 points within 15x the time of 1e4;
//                                            1e6 points import)
#include "bench/ExportFolders.h"
#include "bench/SummaryMain.h"
#include "import/tables/ExportDatabase.h"
#include "model/structure/RbDataObj.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>

namespace {

const double kGrowthTarget = 15.0;  // 10x the points

// An export of this many points on two stories, every other pair joined by a beam.
void WritePointExport(int points, const std::string& folder)
{
    ExportDatabase db;
    db.Table("Control Parameters").Row({{"ProgramName", "ETABS"}, {"Version", "9.7.4"}, {"CurrUnits", "N-MM"}, {"MergeTol", 1.0}});
    db.Table("Story Data").Row({{"Story", "1F"}, {"Height", 3000.0}, {"Elevation", 3000.0}, {"SimilarTo", "None"}});
    db.Table("Story Data").Row({{"Story", "BASE"}, {"Height", 0.0}, {"Elevation", 0.0}, {"SimilarTo", "None"}});
    db.Table("Material Properties");
    db.Table("Frame Section Properties");
    db.Table("Static Load Cases").Row({{"Case", "DL"}, {"Type", "DEAD"}});
    db.Table("Load Combinations").Row({{"Combo", "COMB1"}, {"Case", "DL"}, {"CaseType", "Static"}});
    db.Table("Support Reactions").Row({{"Story", "BASE"}, {"Point", "1"}, {"Load", "COMB1"}, {"FZ", 10.0}});
    db.Table("Support Reactions").Row({{"Story", "BASE"}, {"Point", "1"}, {"Load", "DL"}, {"FZ", 8.0}});
    ExportTable& table = db.Table("Point Coordinates");
    ExportTable& beams = db.Table("Beam Connectivity Data");
    const int side = 1000;
    for (int i = 1; i <= points; ++i) {
        table.Row({{"Point", std::to_string(i)}, {"X", 1000.0 * (i % side)}, {"Y", 1000.0 * (i / side)}});
        if (i % 2 == 0)
            beams.Row({{"Beam", "B" + std::to_string(i / 2)}, {"IEndPt", std::to_string(i - 1)}, {"JEndPt", std::to_string(i)}});
    }
    db.WriteSqlite(folder + "/M.mdb");
    std::ofstream(folder + "/M.$et") << "";
}

std::string ExportFolder(int points)
{
    static ExportFolders folders("/tmp/rcmodel-point-bench");
    return folders.Folder(points, [points](const std::string& folder) { WritePointExport(points, folder); });
}

std::map<int, double>& Fastest()
{
    static std::map<int, double> seconds;
    return seconds;
}

void BM_ImportPoints(benchmark::State& state)
{
    const int points = static_cast<int>(state.range(0));
    const std::string folder = ExportFolder(points);
    if (folder.empty()) {
        state.SkipWithError("the export could not be written");
        return;
    }
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        RbDataObj data;
        const int result = data.ReadData(folder.c_str(), "M", 1);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (result != 1) {
            state.SkipWithError("the import failed");
            return;
        }
        state.SetIterationTime(seconds);
        double& fastest = Fastest()[points];
        if (fastest == 0.0 || seconds < fastest) fastest = seconds;
    }
}

void PrintSummary()
{
    const std::map<int, double>& seconds = Fastest();
    std::printf("\nImport of points and beams (fastest of the runs):\n");
    for (const auto& size : seconds) std::printf("  %8d points  %10.1f ms\n", size.first, size.second * 1000.0);
    auto small = seconds.find(10000), large = seconds.find(100000);
    if (small != seconds.end() && large != seconds.end()) {
        const double growth = large->second / small->second;
        std::printf("1e5 points take x%.2f the time of 1e4 (target at most x%.1f)%s\n", growth, kGrowthTarget,
                    growth <= kGrowthTarget ? "" : "  MISSED");
    }
    if (seconds.count(1000000)) std::printf("1e6 points import\n");
}

}  // namespace

BENCHMARK(BM_ImportPoints)->Arg(10000)->Arg(30000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportPoints)->Arg(100000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportPoints)->Arg(1000000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return RunBenchmarksThenSummary(argc, argv, PrintSummary); }
