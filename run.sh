#!/usr/bin/env bash
# Builds rcmodel and imports the sample export that the build generates, or the one named:
#   ./run.sh                      imports build/sample/SAMPLE and saves build/sample/SAMPLE.rcm
#   ./run.sh FOLDER MODEL [...]   runs rcmodel on FOLDER/MODEL.mdb with the options given
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" >/dev/null
if [ $# -eq 0 ]; then
  exec build/rcmodel build/sample SAMPLE --save build/sample/SAMPLE.rcm
fi
exec build/rcmodel "$@"
