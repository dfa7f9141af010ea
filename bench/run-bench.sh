#!/usr/bin/env bash
# Measures the reader and the viewer's load on generated guides and on the
# same guides as LibreOffice writes them, beside LibreOffice's own headless
# conversion, unrtf and the npm package rtf-parser where they are installed.
#
#   bench/run-bench.sh [WORKDIR]
#
# WORKDIR (default build/bench) receives the files. The npm package is looked
# for in $BENCH_NPM_DIR/node_modules (default build/bench/npm); install it there
# with `npm install --prefix DIR rtf-parser`. Figures and how to read them are
# in bench/README.md.
set -euo pipefail
cd "$(dirname "$0")/.."
work="${1:-build/bench}"
npm_dir="${BENCH_NPM_DIR:-build/bench/npm}"
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"

cmake --preset release >/dev/null
cmake --build --preset release --target bench_reader >/dev/null
bench=build/release/bin/bench_reader

mkdir -p "$work/generated" "$work/libreoffice"
[ -f "$work/generated/guide-50m.rtf" ] || python3 bench/make-guides.py "$work/generated" >/dev/null

have() { command -v "$1" >/dev/null 2>&1; }
# LibreOffice keeps a profile of its own here, so that a desktop session's
# does not lock the run out.
soffice_run() {
    soffice "-env:UserInstallation=file://$(realpath "$work")/lo-profile" --headless "$@" >/dev/null 2>&1
}

# Real word-processor output: LibreOffice reads each generated guide and
# writes it again as RTF. The 50 MB one takes it too long to be worth it.
if have soffice; then
    for name in guide-50k guide-1m guide-10m; do
        [ -f "$work/libreoffice/$name.rtf" ] ||
            soffice_run --convert-to rtf --outdir "$work/libreoffice" "$work/generated/$name.rtf"
    done
fi

files=("$work"/generated/guide-50k.rtf "$work"/generated/guide-1m.rtf "$work"/generated/guide-10m.rtf
    "$work"/generated/guide-50m.rtf)
for name in guide-50k guide-1m guide-10m; do
    [ -f "$work/libreoffice/$name.rtf" ] && files+=("$work/libreoffice/$name.rtf")
done

seconds() { # the wall time of a command, in milliseconds
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1 || return 1
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
}

echo "== The reader and the load (median of 5; the 50 MB guide of 3)"
"$bench" --repeat 5 "${files[@]:0:3}" "${files[@]:4}"
"$bench" --repeat 3 "${files[3]}" | tail -n 1

echo
echo "== Peak memory of one load, each in a fresh process"
for f in "${files[@]}"; do "$bench" --memory "$f"; done

echo
echo "== Peers on the same files, against the load to a laid-out view"
if have soffice; then
    # Its start-up alone, to tell apart from the conversion.
    printf 'x\n' >"$work/empty.txt"
    echo "LibreOffice start-up and a one-line conversion: $(seconds soffice_run --convert-to html --outdir "$work/out" "$work/empty.txt") ms"
fi
printf 'file\tours ms\tLibreOffice to text ms\tunrtf ms\trtf-parser ms\n'
for f in "${files[@]}"; do
    ours=$("$bench" --repeat 3 "$f" | tail -n 1 | cut -f 6)
    lo=-
    have soffice && lo=$(seconds soffice_run --convert-to txt:Text --outdir "$work/out" "$f" || echo fail)
    ur=-
    have unrtf && ur=$(seconds timeout 900 unrtf --text "$f" || echo fail)
    np=-
    if [ -d "$npm_dir/node_modules/rtf-parser" ] && have node; then
        np=$(NODE_PATH="$npm_dir/node_modules" timeout 900 node bench/npm-rtf-parser.js "$f" || echo fail)
    fi
    printf '%s\t%s\t%s\t%s\t%s\n' "$(basename "$(dirname "$f")")/$(basename "$f")" "$ours" "$lo" "$ur" "$np" |
        awk -F'\t' '
            function ratio(x) { return (x ~ /^[0-9.]+$/ && $2 > 0) ? sprintf("%s (%.1fx)", x, x / $2) : x }
            { printf "%s\t%s\t%s\t%s\t%s\n", $1, $2, ratio($3), ratio($4), ratio($5) }'
done
