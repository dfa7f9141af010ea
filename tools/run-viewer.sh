#!/usr/bin/env bash
# Installs what is missing, builds the viewer and starts it on the bundled
# sample guides (the build puts them beside the program as "db").
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target zavudiv-uvozuv
cd build/release/bin
exec ./zavudiv-uvozuv
