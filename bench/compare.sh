#!/usr/bin/env bash
# Times the workloads of bench/programs/ in Tolvik (tolvik-run), yabasic (a byte-code
# BASIC) and bwbasic (a BASIC that re-reads its text as it runs, as ours does), one
# run of this script (each timing the best of three tries), and prints operations
# per second and our speed against theirs.
set -euo pipefail
cd "$(dirname "$0")/.."

need=()
command -v yabasic >/dev/null || need+=(yabasic)
command -v bwbasic >/dev/null || need+=(bwbasic)
command -v bc >/dev/null || need+=(bc)
if [ ${#need[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${need[@]}" >/dev/null
fi
[ -x build/bin/tolvik-run ] || scripts/build.sh

# Seconds one command takes, with its output thrown away: the best of three
# tries, so that a moment of other work on the machine does not count.
seconds() {
  local best="" start end t
  for _ in 1 2 3; do
    start=$(date +%s.%N)
    "$@" </dev/null >/dev/null 2>&1 || true
    end=$(date +%s.%N)
    t=$(echo "$end - $start" | bc -l)
    if [ -z "$best" ] || [ "$(echo "$t < $best" | bc -l)" = 1 ]; then best=$t; fi
  done
  echo "$best"
}

printf '%-14s %12s %12s %12s %10s %10s\n' workload "tolvik op/s" "yabasic op/s" "bwbasic op/s" "vs yab" "vs bwb"
for program in bench/programs/*.tlv; do
  name=$(basename "$program" .tlv)
  ops=$(sed -n 's|^// ops: *||p' "$program" | head -n 1)
  t=$(seconds build/bin/tolvik-run "$program")
  y=$(seconds yabasic "bench/programs/$name.yab")
  b=$(seconds bwbasic "bench/programs/$name.bas")
  printf '%-14s %12.0f %12.0f %12.0f %10.2f %10.2f\n' "$name" \
    "$(echo "$ops / $t" | bc -l)" "$(echo "$ops / $y" | bc -l)" "$(echo "$ops / $b" | bc -l)" \
    "$(echo "$y / $t" | bc -l)" "$(echo "$b / $t" | bc -l)"
done
