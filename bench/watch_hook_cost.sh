#!/usr/bin/env bash
# What the run loop's watcher hook (the trace, stepping) costs a run that nobody
# watches: builds tolvik-run once more without the hook (in a temporary worktree,
# the hook's two tests taken out) and counts the instructions both runners take on
# the speed workloads, their loop counts (the "// ops:" number) cut to a twentieth
# (callgrind: exact, unlike timings on a busy machine).
#   bench/watch_hook_cost.sh [BUILD_DIR]     (default build/, already built)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
command -v valgrind >/dev/null || { echo "needs valgrind" >&2; exit 2; }
work=$(mktemp -d)
trap 'git worktree remove --force "$work/src" >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
git worktree add -q --detach "$work/src" HEAD
(
  cd "$work/src"
  sed -i 's/return watcher ? runLines<true>(options, watcher) : runLines<false>(options, nullptr);/(void)watcher;\n    return runLines<false>(options, nullptr);/' src/interpreter/interpreter.cpp
  python3 - <<'PY'
p = 'src/interpreter/variables.h'
s = open(p).read()
s = s.replace("""        if (watcher_) [[unlikely]] {
            watchedWrite(name, place, store);
            return;
        }
""", "")
open(p, 'w').write(s)
PY
  git diff --quiet && { echo "the hook's code has moved: update this script" >&2; exit 2; }
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVIK_BUILD_TESTS=OFF >/dev/null
  cmake --build build -j2 --target tolvik-run >/dev/null
)
instructions() {  # whatever the program's own exit status
  { valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" "$2" 2>&1 >/dev/null || true; } |
    awk '/Collected/ {print $4}'
}
printf '%-16s %15s %15s %8s\n' workload "without hook" "with hook" ratio
for program in bench/programs/*.tlv; do
  name=$(basename "$program" .tlv)
  small="$work/$name.tlv"
  ops=$(sed -n 's|^// ops: *||p' "$program" | head -n 1)
  sed -E "s/(^|[^0-9.])$ops([^0-9.]|\$)/\1$((ops / 20))\2/g" "$program" >"$small"
  without=$(instructions "$work/src/build/bin/tolvik-run" "$small")
  with=$(instructions "$build/bin/tolvik-run" "$small")
  printf '%-16s %15s %15s %8s\n' "$name" "$without" "$with" "$(python3 -c "print(f'{$with / $without:.4f}')")"
done
