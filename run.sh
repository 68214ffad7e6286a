#!/usr/bin/env bash
# Builds rcmodel and imports the bundled sample export, or the one named: ./run.sh [FOLDER MODEL]
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" >/dev/null
if [ -x build/rcmodel ]; then
  exec build/rcmodel "$@"
fi
echo "rcmodel: the library builds; the ETABS import and the command-line host are not built yet."
