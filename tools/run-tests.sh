#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh --tests
export QT_QPA_PLATFORM=offscreen
cmake --preset dev
cmake --build --preset dev
# A short bounded run of each fuzzer; skipped where clang is missing. It runs
# before the tests so that CTest's summary closes the output.
bash fuzz/run-fuzzers.sh 60
ctest --preset dev -j "$(nproc)"
