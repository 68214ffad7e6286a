// A stand-in trace library for the import tests, built as xTRACE.Dll: it keeps every line it is
// handed, with the other four arguments, for the test to read back through TraceProbeCalls. The
// library may stay mapped after it is freed, so a test forgets earlier calls with TraceProbeReset.
#include <cstdint>
#include <string>
#include <vector>

namespace {

std::vector<std::string>& Calls()
{
    static std::vector<std::string> calls;
    return calls;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int MagicTraceProc(int32_t kind, int32_t a, const char* text, int32_t b,
                                                                      int32_t c)
{
    Calls().push_back(std::to_string(kind) + "," + std::to_string(a) + "," + std::to_string(b) + "," +
                      std::to_string(c) + ":" + (text ? text : "(null)"));
    return 0;
}

// The calls so far, each "kind,a,b,c:text".
extern "C" __attribute__((visibility("default"))) const std::vector<std::string>* TraceProbeCalls()
{
    return &Calls();
}

extern "C" __attribute__((visibility("default"))) void TraceProbeReset()
{
    Calls().clear();
}
