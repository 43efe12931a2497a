#!/usr/bin/env bash
# Sets up, builds and runs every test: unit tests, end-to-end programs; then the
# whole suite again built with AddressSanitizer and UBSan in build-asan/
# (SANITIZE=0 skips it); then the fuzzing of the interpreter (FUZZ_SECONDS,
# default 60; 0 skips it) and of the RTF reader (half as long, or
# FUZZ_RTF_SECONDS). A fault that fuzzing finds fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
ctest --test-dir build --output-on-failure -j2

if [ "${SANITIZE:-1}" != 0 ]; then
  CC=clang CXX=clang++ cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTOLVIK_SANITIZE=ON -DTOLVIK_BUILD_BENCHMARKS=OFF >/dev/null
  cmake --build build-asan -j2
  # Undefined behaviour fails the test that meets it; leaks in the libraries of
  # tests/sanitizers/lsan.supp are theirs, every other leak fails the test. The
  # package test is left out: it packs the build it finds and starts the editor on
  # the X server, whose keyboard library reads past a string that ASan checks
  # strictly; the normal suite runs it. The field tests start the editor on an X
  # server too, and are left out for the same reason.
  ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=0 \
    LSAN_OPTIONS=suppressions="$PWD/tests/sanitizers/lsan.supp":print_suppressions=0 \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --test-dir build-asan --output-on-failure -j2 --timeout 600 --label-exclude 'package|field'
fi

scripts/fuzz.sh "${FUZZ_SECONDS:-60}"
