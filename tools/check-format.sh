#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what .clang-format makes of it,
# and names the files. Usage: tools/check-format.sh [--fix]; --fix rewrites
# them in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."

# One version of clang-format, because another one lays out the same code
# differently.
formatter=clang-format-14
if ! command -v "$formatter" >/dev/null 2>&1; then
    echo "check-format: $formatter is missing: bash tools/install-deps.sh --tests" >&2
    exit 1
fi

if command -v git >/dev/null 2>&1 && git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
else
    # No git, as on a fresh machine: every C++ file outside the build folders.
    mapfile -t files < <(find . \( -path ./build -o -path './.*' \) -prune -o -type f \
        \( -name '*.cpp' -o -name '*.h' \) -print | sed 's|^\./||' | LC_ALL=C sort)
fi
if [ "${1:-}" = "--fix" ]; then
    "$formatter" -i "${files[@]}"
    exit 0
fi

unformatted=()
for f in "${files[@]}"; do
    "$formatter" --dry-run -Werror "$f" >/dev/null 2>&1 || unformatted+=("$f")
done
if [ ${#unformatted[@]} -gt 0 ]; then
    echo "check-format: ${#unformatted[@]} of ${#files[@]} files differ from .clang-format" \
        "(tools/check-format.sh --fix rewrites them):" >&2
    printf '  %s\n' "${unformatted[@]}" >&2
    exit 1
fi
echo "check-format: ${#files[@]} files as .clang-format lays them out"
