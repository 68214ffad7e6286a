// The main of a benchmark program that prints a summary of its own after Google Benchmark's
// table: the ratios against the targets, which no single benchmark's counters can show.
#pragma once

#include <benchmark/benchmark.h>

inline int RunBenchmarksThenSummary(int argc, char** argv, void (*printSummary)())
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printSummary();
    return 0;
}
