#!/usr/bin/env bash
# Compares what two rtfdump builds make of every test fixture, fuzz seed,
# sample guide and generated benchmark guide: `--model` and `--text` of each
# must be byte-identical. A change to the reader that should not change what
# it reads is checked this way against a build from before the change.
#
#   tools/check-dumps.sh OLD_RTFDUMP NEW_RTFDUMP [WORKDIR]
#
# WORKDIR (default build/check-dumps) receives the generated guides, the 1 MB
# one as LibreOffice writes it again (where soffice is installed: text as
# "\uN" words, as word processors write it), cut-off copies of every RTF file
# (each cut at seven places, many inside an escape or a control word) and the
# dumps that differ. Prints the number of files compared and exits non-zero
# when any dump differs.
set -euo pipefail
old="$(realpath "$1")"
new="$(realpath "$2")"
cd "$(dirname "$0")/.."
work="${3:-build/check-dumps}"
mkdir -p "$work/guides" "$work/diff"
[ -f "$work/guides/guide-10m.rtf" ] ||
    python3 bench/make-guides.py "$work/guides" guide-50k=50000 guide-1m=1000000 guide-10m=10000000 >/dev/null

# The dump with its exit status: a file that is no RTF fails the same way in both.
dumpOf() {
    "$1" "$2" "$3" 2>&1 && echo "exit 0" || echo "exit $?"
}

mkdir -p "$work/lo"
if [ ! -f "$work/lo/guide-1m.rtf" ] && command -v soffice >/dev/null 2>&1; then
    soffice "-env:UserInstallation=file://$(realpath "$work")/lo-profile" --headless \
        --convert-to rtf --outdir "$work/lo" "$work/guides/guide-1m.rtf" >/dev/null 2>&1 || true
fi

if [ ! -d "$work/cuts" ]; then
    mkdir -p "$work/cuts"
    find tests/data fuzz/seeds samples/db -type f -size -300k | sort | while read -r f; do
        head -c 5 "$f" | grep -q '{\\rtf' || continue
        size=$(stat -c %s "$f")
        for k in 1 2 3 4 5 6 7; do
            head -c $((size * k / 8 + k)) "$f" >"$work/cuts/$(echo "$f" | tr '/' '_').$k"
        done
    done
fi

mapfile -t files < <(find tests/data fuzz/seeds samples/db "$work/guides" "$work/lo" "$work/cuts" \
    -type f | sort)
compared=0
differ=0
for f in "${files[@]}"; do
    for mode in --model --text; do
        a=$(dumpOf "$old" "$mode" "$f" | sha256sum)
        b=$(dumpOf "$new" "$mode" "$f" | sha256sum)
        if [ "$a" != "$b" ]; then
            differ=$((differ + 1))
            name="$(echo "$f" | tr '/' '_')$mode"
            diff <(dumpOf "$old" "$mode" "$f") <(dumpOf "$new" "$mode" "$f") >"$work/diff/$name.diff" || true
            echo "differs: $mode $f (see $work/diff/$name.diff)"
        fi
    done
    compared=$((compared + 1))
done
echo "$compared files compared (--model and --text), $differ dumps differ"
[ "$differ" -eq 0 ]
