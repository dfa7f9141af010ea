#!/usr/bin/env bash
# Installs what is missing, builds the viewer with Debian's hardening flags and
# makes the Debian package build/package/zavudiv-uvozuv_<version>_<arch>.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake --workflow --preset package
ls build/package/zavudiv-uvozuv_*.deb
