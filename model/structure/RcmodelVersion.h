// RcmodelVersion: the version of the library and of the archive it writes and reads. The build takes
// the library's version from here (CMakeLists.txt reads these lines), so the package, rcmodel.pc and
// this header never disagree.
#pragma once

#define RCMODEL_VERSION_MAJOR 1
#define RCMODEL_VERSION_MINOR 0
#define RCMODEL_VERSION_PATCH 0
#define RCMODEL_VERSION_STRING "1.0.0"

// The archive version that RbModelJob (and RbDataObj::Save) writes, and that RbModelJob::Load reads.
// An archive holds no version of its own: the reader hands this to RbDataObj::Load, and version 1
// selects the older layouts of the options, the beam groups and the merge set.
const unsigned kArchiveVersion = 2;
