#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UBSan in
# build-fuzz/, and runs each for the given number of seconds (default 60).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
[ "$seconds" -gt 0 ] || exit 0
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTOLVIK_BUILD_FUZZERS=ON -DTOLVIK_BUILD_TESTS=OFF -DTOLVIK_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz -j2 --target fuzz_interpreter
mkdir -p build-fuzz/corpus/interpreter
echo "Fuzzing the interpreter for ${seconds}s"
log=build-fuzz/fuzz_interpreter.log
if ! UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  build-fuzz/bin/fuzz_interpreter build-fuzz/corpus/interpreter tests/fuzz/seeds/interpreter \
  -dict=tests/fuzz/interpreter.dict -max_total_time="$seconds" -max_len=4096 -timeout=10 \
  -rss_limit_mb=4096 -print_final_stats=1 >"$log" 2>&1; then
  tail -n 80 "$log"
  echo "The fuzzer found a fault: see $log and the crash-* file it wrote."
  exit 1
fi
grep -E '^(Done|stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb))' "$log"
