#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UBSan in
# build-fuzz/, replays the kept inputs (tests/fuzz/seeds/TARGET: every input that
# once found a fault stays there), then searches for new faults: in the interpreter
# for the given number of seconds (default 60), in the RTF reader for
# FUZZ_RTF_SECONDS (default half as long).
#
# A kept input that fails again fails this script, and so does a new fault found
# by the search (reported with its input, to be fixed and kept as a seed).
# FUZZ_STRICT=0 only reports new faults, for exploring with long runs.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
rtf_seconds="${FUZZ_RTF_SECONDS:-$((seconds / 2))}"
[ "$seconds" -gt 0 ] || [ "$rtf_seconds" -gt 0 ] || exit 0
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTOLVIK_BUILD_FUZZERS=ON -DTOLVIK_BUILD_TESTS=OFF -DTOLVIK_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz -j2 --target fuzz_interpreter fuzz_rtf
# A run is bounded by its 2000 lines, but a line may copy a text of 32 MB (the
# largest a value may be) and a sanitizer build does that slowly: a unit counts
# as hanging only after a minute.
options=(-max_len=4096 -timeout=60 -rss_limit_mb=4096)
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

for target in interpreter rtf; do
  echo "Replaying the kept fuzz inputs of $target"
  build-fuzz/bin/fuzz_$target "${options[@]}" tests/fuzz/seeds/$target/* >build-fuzz/replay_$target.log 2>&1 || {
    tail -n 80 build-fuzz/replay_$target.log
    echo "A kept fuzz input of $target fails again."
    exit 1
  }
done

# Searches one target for new faults; false when it found one.
search() {
  local target=$1 seconds=$2
  [ "$seconds" -gt 0 ] || return 0
  echo "Fuzzing $target for ${seconds}s"
  mkdir -p build-fuzz/corpus/$target build-fuzz/findings
  local log=build-fuzz/fuzz_$target.log
  if ! build-fuzz/bin/fuzz_$target build-fuzz/corpus/$target tests/fuzz/seeds/$target "${options[@]}" \
    -dict=tests/fuzz/$target.dict -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix=build-fuzz/findings/ >"$log" 2>&1; then
    grep -E 'ERROR|SUMMARY|#[0-9]+ 0x' "$log" | head -n 40
    grep -E '^Base64:' "$log" || true
    echo "FUZZING FOUND A NEW FAULT (input above, file in build-fuzz/findings/): fix it and keep the input in tests/fuzz/seeds/$target/."
    return 1
  fi
  grep -E '^(Done|stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb))' "$log"
}

found=0
search interpreter "$seconds" || found=1
search rtf "$rtf_seconds" || found=1
[ "$found" = 0 ] || [ "${FUZZ_STRICT:-1}" = 0 ]
