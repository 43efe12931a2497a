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

# Operations per second and our speed against a runner's, or "-" for a runner
# without the workload (the newer workloads have no bwbasic file; yabasic cannot draw
# without an X display).
rate() { if [ -n "$1" ]; then printf '%.0f' "$(echo "$ops / $1" | bc -l)"; else echo -; fi; }
versus() { if [ -n "$1" ]; then printf '%.2f' "$(echo "$1 / $t" | bc -l)"; else echo -; fi; }

printf '%-16s %12s %12s %12s %10s %10s\n' workload "tolvik op/s" "yabasic op/s" "bwbasic op/s" "vs yab" "vs bwb"
for program in bench/programs/*.tlv; do
  name=$(basename "$program" .tlv)
  ops=$(sed -n 's|^// ops: *||p' "$program" | head -n 1)
  t=$(seconds build/bin/tolvik-run "$program")
  y=""; [ -f "bench/programs/$name.yab" ] && y=$(seconds yabasic "bench/programs/$name.yab")
  b=""; [ -f "bench/programs/$name.bas" ] && b=$(seconds bwbasic "bench/programs/$name.bas")
  printf '%-16s %12s %12s %12s %10s %10s\n' "$name" "$(rate "$t")" "$(rate "$y")" "$(rate "$b")" \
    "$(versus "$y")" "$(versus "$b")"
done
