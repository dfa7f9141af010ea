#!/usr/bin/env bash
# Runs clang-tidy with the committed .clang-tidy over the project's own sources
# in a configured build's compile_commands.json, and fails on any finding.
# Usage: tools/check-tidy.sh BUILD_DIR [FILE_REGEX]; FILE_REGEX (an extended
# regular expression over paths from the top folder) narrows the sources, for
# example '^fuzz/' with the fuzz build, the only one that compiles the fuzzers.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
build="${1:?usage: tools/check-tidy.sh BUILD_DIR [FILE_REGEX]}"
only="${2:-^(core|ui|tools|bench|fuzz|tests)/}"

if ! command -v run-clang-tidy-14 >/dev/null 2>&1; then
    echo "check-tidy: run-clang-tidy-14 is missing: bash tools/install-deps.sh --tests" >&2
    exit 1
fi
[ -f "$build/compile_commands.json" ] || {
    echo "check-tidy: $build/compile_commands.json is missing; configure that build first" >&2
    exit 1
}

# The sources the build compiles, less what Qt's generators write into it.
mapfile -t files < <(sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$build/compile_commands.json" |
    sed "s|^$root/||" | grep -v '^build/' | grep -E "$only" | sort -u)
if [ ${#files[@]} -eq 0 ]; then
    echo "check-tidy: no sources in $build match $only" >&2
    exit 1
fi

# Findings in the project's own headers count; those in Qt's, ICU's, the
# standard library's and the generated ones do not.
log="$build/clang-tidy.log"
jobs="${GUIDE_JOBS:-8}"
if ! run-clang-tidy-14 -quiet -p "$build" -j "$jobs" \
    -header-filter="^$root/(core|ui|tools|bench|fuzz|tests)/" \
    "${files[@]/#/$root/}" >"$log" 2>&1; then
    sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -E 'warning:|error:' | sort -u >&2 || true
    echo "check-tidy: findings in ${#files[@]} sources; the whole output is in $log" >&2
    exit 1
fi
echo "check-tidy: ${#files[@]} sources, no findings"
