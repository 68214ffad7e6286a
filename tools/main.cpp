// rcmodel-genexport: writes a parametric building as an ETABS export (OUT/MODEL.mdb as SQLite and
// OUT/MODEL.$et), for trying and testing the import without ETABS.
//   rcmodel-genexport --stories N --bays X Y [--core] [--spans SX SY] OUT MODEL
#include "tools/BuildingPlan.h"
#include "tools/EtabsExport.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace {

// The largest plan: the benchmark of the import runs on 32 x 32 bays.
const int kMaxBays = 32;
// Bays in m: from a wall core's shortest panel to a long-span floor.
const double kMinSpan = 0.6;
const double kMaxSpan = 20.0;

const char* const kUsage =
    "usage: rcmodel-genexport --stories N --bays X Y [--core] [--spans SX SY] OUT MODEL\n"
    "  writes OUT/MODEL.mdb and OUT/MODEL.$et: N stories (1-100) on X by Y bays (1-32 each),\n"
    "  with --core a wall core around the middle bay; the bays are SX by SY m (0.6-20 each,\n"
    "  7.2 by 6.6 when not given): short bays make the core's boundary elements overlap\n";

// A whole number in [low, high], or false.
bool ReadCount(const char* text, int low, int high, int& value)
{
    if (!text || !*text) return false;
    char* end = nullptr;
    errno = 0;
    long number = std::strtol(text, &end, 10);
    if (errno != 0 || *end != '\0' || number < low || number > high) return false;
    value = static_cast<int>(number);
    return true;
}

// A length in m in [low, high], or false.
bool ReadLength(const char* text, double low, double high, double& value)
{
    if (!text || !*text) return false;
    char* end = nullptr;
    errno = 0;
    double number = std::strtod(text, &end);
    if (errno != 0 || *end != '\0' || !(number >= low && number <= high)) return false;
    value = number;
    return true;
}

int UsageError(const std::string& message)
{
    std::cerr << "rcmodel-genexport: " << message << "\n" << kUsage;
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    BuildingSize size;
    bool haveStories = false, haveBays = false, haveSpans = false;
    std::vector<std::string> positionals;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        } else if (arg == "--stories") {
            if (haveStories || !ReadCount(i + 1 < argc ? argv[++i] : nullptr, 1, 100, size.stories))
                return UsageError("--stories takes one whole number from 1 to 100");
            haveStories = true;
        } else if (arg == "--bays") {
            if (haveBays || i + 2 >= argc || !ReadCount(argv[i + 1], 1, kMaxBays, size.baysX) ||
                !ReadCount(argv[i + 2], 1, kMaxBays, size.baysY))
                return UsageError("--bays takes two whole numbers from 1 to 32");
            i += 2;
            haveBays = true;
        } else if (arg == "--spans") {
            if (haveSpans || i + 2 >= argc || !ReadLength(argv[i + 1], kMinSpan, kMaxSpan, size.spanX) ||
                !ReadLength(argv[i + 2], kMinSpan, kMaxSpan, size.spanY))
                return UsageError("--spans takes two lengths in m from 0.6 to 20");
            i += 2;
            haveSpans = true;
        } else if (arg == "--core") {
            size.core = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            return UsageError("unknown option '" + arg + "'");
        } else {
            positionals.push_back(arg);
        }
    }
    if (!haveStories || !haveBays) return UsageError("--stories and --bays are required");
    if (positionals.size() != 2) return UsageError("give the folder OUT and the model name MODEL");
    const std::string& model = positionals[1];
    if (model.empty() || model.find('/') != std::string::npos)
        return UsageError("MODEL is a file name without a folder");
    try {
        BuildingPlan plan(size);
        WriteEtabsExport(plan, positionals[0], model);
    } catch (const std::exception& e) {
        std::cerr << "rcmodel-genexport: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
