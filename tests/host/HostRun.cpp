#include "tests/host/HostRun.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

HostRunResult RunProgram(const std::string& program, const std::string& arguments, const std::string& folder)
{
    std::string out = folder + "/program.out", err = folder + "/program.err";
    std::string command = std::string(RC_BINARY_DIR) + "/" + program + " " + arguments + " </dev/null >" + out +
                          " 2>" + err;
    int raw = std::system(command.c_str());
    int status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return {status, ReadFile(out), ReadFile(err)};
}
