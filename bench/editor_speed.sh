#!/usr/bin/env bash
# The editor's speed under a virtual X server: start to a usable editor, opening a
# program file of 10,000 lines, and F9 to the first program line running.
# Targets: under 500 ms, under 500 ms and under 100 ms.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -x build/bin/editor_speed ] || { cmake -S . -B build -G Ninja >/dev/null && cmake --build build -j2 --target editor_speed; }
if ! command -v xvfb-run >/dev/null; then
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq xvfb xauth >/dev/null
fi
xvfb-run -a -s "-screen 0 1920x1080x24" env QT_QPA_PLATFORM=xcb build/bin/editor_speed 2>/dev/null
