#!/usr/bin/env bash
# Builds rcmodel and imports the sample export that the build generates, or the one named:
#   ./run.sh                      imports build/sample/SAMPLE and saves build/sample/SAMPLE.rcm
#   ./run.sh FOLDER MODEL [...]   runs rcmodel on FOLDER/MODEL.mdb with the options given
# The arguments keep the caller's folder: FOLDER, --save and --load files are taken from where the
# script is called, and only the build runs in the checkout.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" -j "$(nproc)" >/dev/null
if [ $# -eq 0 ]; then
  # The sample is named from the checkout, so that its archive keeps the folder build/sample.
  cd "$root"
  exec build/rcmodel build/sample SAMPLE --save build/sample/SAMPLE.rcm
fi
exec "$root/build/rcmodel" "$@"
