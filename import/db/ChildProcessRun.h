// Runs a piece of the layer's work in a child process, so that a crash or a hang inside a
// decoding library ends only the child: the caller gets what the work hands over, or a
// CADOException.
#pragma once

#include <functional>
#include <string>

// Hands one part of a child's output to its parent, which receives the parts in order while
// the child goes on.
using ChildSend = std::function<void(const std::string&)>;

// Runs work in a forked child and returns what it returned; each part that work sends on the
// way reaches receive first, in the parent. A CADOException that work raises comes back with its
// code and text; one that receive raises stops the child. A child that crashes, ends without an
// answer or runs longer than limitSeconds (it is then killed) raises CADOException naming what
// it was reading.
std::string RunInChildProcess(const std::function<std::string(const ChildSend&)>& work, double limitSeconds,
                              const std::string& what, const ChildSend& receive = ChildSend());
