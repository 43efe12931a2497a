#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UBSan in
# build-fuzz/, replays the kept inputs (tests/fuzz/seeds: every input that once
# found a fault stays there), then searches for new faults for the given number
# of seconds (default 60).
#
# A kept input that fails again fails this script. A new fault found by the
# search is reported loudly with its input, to be fixed and kept as a seed; it
# does not fail the script, since the search finds different things on
# different runs. FUZZ_STRICT=1 makes it fail too.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
[ "$seconds" -gt 0 ] || exit 0
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTOLVIK_BUILD_FUZZERS=ON -DTOLVIK_BUILD_TESTS=OFF -DTOLVIK_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz -j2 --target fuzz_interpreter
fuzzer=build-fuzz/bin/fuzz_interpreter
options=(-max_len=4096 -timeout=10 -rss_limit_mb=4096)
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

echo "Replaying the kept fuzz inputs"
"$fuzzer" "${options[@]}" tests/fuzz/seeds/interpreter/* >build-fuzz/replay.log 2>&1 || {
  tail -n 80 build-fuzz/replay.log
  echo "A kept fuzz input fails again."
  exit 1
}

echo "Fuzzing the interpreter for ${seconds}s"
mkdir -p build-fuzz/corpus/interpreter build-fuzz/findings
log=build-fuzz/fuzz_interpreter.log
if ! "$fuzzer" build-fuzz/corpus/interpreter tests/fuzz/seeds/interpreter "${options[@]}" \
  -dict=tests/fuzz/interpreter.dict -max_total_time="$seconds" -print_final_stats=1 \
  -artifact_prefix=build-fuzz/findings/ >"$log" 2>&1; then
  grep -E 'ERROR|SUMMARY|#[0-9]+ 0x' "$log" | head -n 40
  grep -E '^Base64:' "$log" || true
  echo "FUZZING FOUND A NEW FAULT (input above, file in build-fuzz/findings/): fix it and keep the input in tests/fuzz/seeds/interpreter/."
  [ "${FUZZ_STRICT:-0}" = 1 ] && exit 1
  exit 0
fi
grep -E '^(Done|stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb))' "$log"
