// Runs a piece of the layer's work in a child process, so that a crash or a hang inside a
// decoding library ends only the child: the caller gets the bytes the work returned, or a
// CADOException.
#pragma once

#include <functional>
#include <string>

// Runs work in a forked child and returns what it returned. A CADOException that work raises
// comes back with its code and text. A child that crashes, ends without an answer or runs
// longer than limitSeconds (it is then killed) raises CADOException naming what it was reading.
std::string RunInChildProcess(const std::function<std::string()>& work, double limitSeconds, const std::string& what);
