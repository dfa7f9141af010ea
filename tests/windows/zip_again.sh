#!/usr/bin/env bash
# Makes the zip a second time, from fresh copies of the same files, and checks
# that it has the same bytes as the first.
# Usage: zip_again.sh ZIP MAKE_ZIP INPUT...
set -euo pipefail
zip=$1 make_zip=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT
again="$work/$(basename "$zip")"
bash "$make_zip" "$again" "$@"
if ! cmp -s "$zip" "$again"; then
    echo "FAIL: the zip made again differs:"
    diff <(unzip -Zv "$zip") <(unzip -Zv "$again") | head -n 20
    exit 1
fi
echo "PASS: made again, the same $(stat -c %s "$zip") bytes ($(sha256sum "$zip" | cut -c1-16))"
