// Writes the coverage counters of a process that ends with _exit, which skips the exit handlers
// that would write them: the Access reader's child processes call it just before their _exit.
// It does nothing outside the coverage build (scripts/coverage defines RC_COVERAGE_BUILD).
#pragma once

#ifdef RC_COVERAGE_BUILD
extern "C" void __gcov_dump();
#endif

inline void FlushCoverageBeforeExit()
{
#ifdef RC_COVERAGE_BUILD
    __gcov_dump();
#endif
}
