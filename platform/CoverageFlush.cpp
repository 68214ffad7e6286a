#include "platform/CoverageFlush.h"

#ifdef RC_COVERAGE_BUILD

#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

// Programs built from one library disagree on the inline functions each object file keeps, and
// gcc's counts files cannot merge such records: a counts file written by the host and then by a
// test program loses one of them. With RC_COVERAGE_RUNS set, each program writes its counts
// under a folder of its own, RC_COVERAGE_RUNS/NAME, which scripts/coverage puts together. The
// link names the symbol below (-u), so that every program takes this object.
extern "C" const int rc_coverage_runs_folder = 1;

namespace {

struct RunsFolder
{
    RunsFolder()
    {
        const char* runs = std::getenv("RC_COVERAGE_RUNS");
        char exe[4096];
        const ssize_t n = runs != nullptr ? readlink("/proc/self/exe", exe, sizeof(exe) - 1) : -1;
        if (n <= 0) return;
        exe[n] = '\0';
        const char* name = std::strrchr(exe, '/');
        setenv("GCOV_PREFIX", (std::string(runs) + "/" + (name != nullptr ? name + 1 : exe)).c_str(), 1);
    }
} runsFolder;

}  // namespace

#endif
