#!/usr/bin/env bash
# Builds in fresh build folders and runs every test: once plainly, once under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh

JOBS=$(nproc)

run_suite() {
  local dir=$1
  shift
  rm -rf "$dir"
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRC_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j "$JOBS"
  (cd "$dir" && ctest --output-on-failure -j "$JOBS" --timeout 600)
}

echo "== tests =="
run_suite build-test
echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer =="
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_suite build-sanitize -DRC_SANITIZE=ON -DRC_BENCH=OFF

# The model archive reader under libFuzzer for about a minute, clang's build in a folder of its own.
# The corpus under tests/fuzz/corpus (valid models and every input that ever crashed the reader)
# runs first, as a regression check; new inputs go to the build folder only.
echo "== fuzzing the model archive reader =="
rm -rf build-fuzz
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRC_FUZZ=ON \
  -DRC_BENCH=OFF -DRC_WERROR=ON >/dev/null
cmake --build build-fuzz -j "$JOBS" --target model_load_fuzzer
mkdir -p build-fuzz/corpus
ASAN_OPTIONS=detect_leaks=1 build-fuzz/model_load_fuzzer -max_total_time=60 -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 build-fuzz/corpus tests/fuzz/corpus
