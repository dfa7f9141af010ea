#!/usr/bin/env bash
# Clicks each heavy or hostile guide of make-hostile.py in the program's
# windows under Xvfb, one fresh process per file, and last the 100 MB plain
# text followed by the 250 MB one in the same process (the same row clicked
# again after its file grew). Figures and how to read them: bench/README.md.
#
#   bench/run-hostile.sh [WORKDIR] [FILE-NAME...]
#
# WORKDIR (default build/hostile) receives the files; BENCH_WATCH (default
# 120) is how many seconds a click is watched before it counts as never laid
# out; BENCH_BIN runs another build's bench_hostile (an older commit's, for
# the figures before a change) instead of this tree's release build.
set -euo pipefail
cd "$(dirname "$0")/.."
work="${1:-build/hostile}"
shift || true
names=("$@")
[ ${#names[@]} -gt 0 ] || names=(guide-10m.rtf pars-10m.rtf guide-200m.rtf text-100m.txt text-100m-1line.txt para-100m.rtf
    fonts-1m.rtf pictures-100k.rtf table-47k.rtf)

bench=${BENCH_BIN:-}
if [ -z "$bench" ]; then
    cmake --preset release >/dev/null
    cmake --build --preset release --target bench_hostile >/dev/null
    bench=$PWD/build/release/bin/bench_hostile
fi
python3 bench/make-hostile.py "$work" "${names[@]}" text-100m.txt text-250m.txt >/dev/null

display=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb; rm -f "$display"' EXIT
for _ in $(seq 100); do [ -s "$display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$display")"
unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"

watch=${BENCH_WATCH:-120}
first=1
# A click that never ends its layout ends its process (status 3).
for name in "${names[@]}"; do
    "$bench" --watch "$watch" "$work/$name" | tail -n +$first || true
    first=2
done
"$bench" --watch "$watch" "$work/text-100m.txt" "$work/text-250m.txt" | tail -n +2 || true
