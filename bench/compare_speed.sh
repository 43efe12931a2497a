#!/usr/bin/env bash
# Times the workloads of bench/programs/ in Tolvik (tolvik-run), yabasic and
# python3 side by side in one run: operations per second with each runner's
# start-up taken off, the ratios against yabasic and python3, and each runner's
# start-up time. Usage: [TRIES=N] bench/compare_speed.sh [TOLVIK_RUN]
# (default build/bin/tolvik-run; each timing the best of TRIES runs, default 3)
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v yabasic >/dev/null; then
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq yabasic >/dev/null
fi
tolvik_run=${1:-build/bin/tolvik-run}
[ -x "$tolvik_run" ] || scripts/build.sh
exec python3 bench/compare_speed.py "$tolvik_run" "${TRIES:-3}"
