#!/usr/bin/env bash
# Builds in fresh build folders and runs every test: once plainly, once under
# AddressSanitizer and UndefinedBehaviorSanitizer. Installs the library into a temporary prefix and
# builds the example program against it, then fuzzes the model archive reader with libFuzzer.
# Its last line is the verdict: the tests passed, failed and skipped in both runs, or the stage
# that failed.
set -euo pipefail
cd "$(dirname "$0")"

stage="setup"
passed=0 failed=0 skipped=0
verdict() {
  local status=$?
  if [ "$status" -eq 0 ]; then
    echo "test.sh: $passed passed, $failed failed, $skipped skipped"
  else
    echo "test.sh: FAILED in $stage (exit status $status)"
  fi
}
trap verdict EXIT

scripts/setup.sh

JOBS=$(nproc)

# The include rules of the layers, before anything is built: the checker's own cases, then the tree.
stage="the include layers"
echo "== layers =="
scripts/check-layers --self-test
scripts/check-layers

run_suite() {
  local dir=$1
  shift
  rm -rf "$dir"
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRC_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j "$JOBS"
  (cd "$dir" && ctest --output-on-failure -j "$JOBS" --timeout 600) | tee "$dir/ctest.log"
  count_tests "$dir/ctest.log"
}

# Adds a ctest run's counts to the verdict's: the total of its summary line less the skipped.
count_tests() {
  local total skips
  total=$(sed -n 's/.*tests failed out of \([0-9]*\).*/\1/p' "$1" | tail -n 1)
  skips=$(grep -c '(Skipped)' "$1" || true)
  passed=$((passed + ${total:-0} - skips))
  skipped=$((skipped + skips))
}

stage="the tests"
echo "== tests =="
run_suite build-test
stage="the installed package"
echo "== the installed package =="
JOBS=$JOBS scripts/check-package
stage="the tests under the sanitizers"
echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer =="
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_suite build-sanitize -DRC_SANITIZE=ON -DRC_BENCH=OFF

# The model archive reader and the Access reader under libFuzzer, side by side for about a
# minute, clang's build in a folder of its own. The corpus under tests/fuzz/corpus (valid models
# and every input that ever crashed the reader) runs first, as a regression check; the Access
# reader starts from the shared Access test files, read in place. New inputs go to the build
# folder only.
stage="fuzzing"
echo "== fuzzing the model archive reader and the Access reader =="
rm -rf build-fuzz
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRC_FUZZ=ON \
  -DRC_BENCH=OFF -DRC_WERROR=ON >/dev/null
cmake --build build-fuzz -j "$JOBS" --target model_load_fuzzer access_copy_fuzzer
mkdir -p build-fuzz/corpus build-fuzz/access-corpus
ACCESS_SEEDS=$(realpath -m "${RC_SHARED_DIR:-../shared}/testdata/access")
access=
if [ -d "$ACCESS_SEEDS" ]; then
  # The fuzzers' own output goes to a log, shown on failure.
  ASAN_OPTIONS=detect_leaks=1 build-fuzz/access_copy_fuzzer -max_total_time=60 -timeout=60 -rss_limit_mb=2048 \
    -max_len=1048576 -print_final_stats=1 -artifact_prefix=build-fuzz/ build-fuzz/access-corpus "$ACCESS_SEEDS" \
    >build-fuzz/access-fuzz.log 2>&1 &
  access=$!
else
  echo "no Access test files in $ACCESS_SEEDS: the Access reader is not fuzzed"
fi
status=0
ASAN_OPTIONS=detect_leaks=1 build-fuzz/model_load_fuzzer -max_total_time=60 -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 build-fuzz/corpus tests/fuzz/corpus || status=$?
if [ -n "$access" ]; then
  if wait "$access"; then
    grep -a '^stat::' build-fuzz/access-fuzz.log
  else
    status=1
    tail -n 80 build-fuzz/access-fuzz.log
  fi
fi
exit $status
