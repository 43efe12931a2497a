#!/usr/bin/env bash
# Sets up, builds and runs every test: unit tests, end-to-end programs, and a short
# fuzzing run of the interpreter (FUZZ_SECONDS, default 60; 0 skips it) and of the
# RTF reader (half as long, or FUZZ_RTF_SECONDS).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
ctest --test-dir build --output-on-failure -j2
scripts/fuzz.sh "${FUZZ_SECONDS:-60}"
