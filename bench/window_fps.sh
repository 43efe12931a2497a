#!/usr/bin/env bash
# Frames per second of the real run window. Under a virtual X server at 1920x1080,
# `tolvik-run --window` runs bench/window_fps.tlv, which clears the screen, draws ten
# figures and calls 更新畫面 again and again; two 執行軟體 lines in it leave time
# stamps at its start and end. The window then waits for F10, so it is ended here
# once the end stamp is there. Target: 60 frames per second or more.
set -euo pipefail
cd "$(dirname "$0")/.."

runner=${TOLVIK_RUN:-$PWD/build/bin/tolvik-run}
program=$PWD/bench/window_fps.tlv
[ -x "$runner" ] || scripts/build.sh
if ! command -v xvfb-run >/dev/null; then
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq xvfb xauth >/dev/null
fi
if ! "$runner" --help 2>&1 | grep -q -- '--window'; then
  echo "window_fps: $runner has no --window option" >&2
  exit 1
fi

frames=$(sed -n 's|^// frames: *||p' "$program" | head -n 1)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# Inside the X server: run, wait for the end stamp (two minutes at most), close.
xvfb-run -a -s "-screen 0 1920x1080x24" sh -c '
  "$1" --window "$2" >/dev/null 2>&1 &
  pid=$!
  n=0
  while [ ! -s fps_end ] && [ $n -lt 1200 ] && kill -0 $pid 2>/dev/null; do sleep 0.1; n=$((n + 1)); done
  kill $pid 2>/dev/null || true
  wait $pid 2>/dev/null || true
' sh "$runner" "$program"

if [ ! -s fps_start ] || [ ! -s fps_end ]; then
  echo "window_fps: the program did not run to its end" >&2
  exit 1
fi
seconds=$(echo "$(cat fps_end) - $(cat fps_start)" | bc -l)
fps=$(echo "$frames / $seconds" | bc -l)
printf 'frames %d  seconds %.3f  frames per second %.1f  (target 60)\n' "$frames" "$seconds" "$fps"
