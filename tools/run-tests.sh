#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh --tests
export QT_QPA_PLATFORM=offscreen
cmake --preset dev
cmake --build --preset dev
ctest --preset dev -j "$(nproc)"
# A short bounded run of each fuzzer; skipped where clang is missing.
bash fuzz/run-fuzzers.sh 60
