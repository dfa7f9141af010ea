#!/usr/bin/env bash
# Everything CI checks, headless, failing at the first fault: the format, the
# build with g++ and with clang with warnings as errors, clang-tidy, every test
# under the address and undefined-behaviour sanitizers, every fuzz target over
# its seeds and fixtures and then fuzzing each for a minute, and last every
# test of the dev build, so that CTest's summary closes the output.
# GUIDE_JOBS caps the parallel jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh --tests
export QT_QPA_PLATFORM=offscreen
# A sanitizer report names where it comes from.
export UBSAN_OPTIONS=print_stacktrace=1
jobs="${GUIDE_JOBS:-$(nproc)}"
export GUIDE_JOBS="$jobs"

bash tools/check-format.sh

# g++ builds the dev preset, clang-14 (named by the preset) the sanitizer one.
CXX=g++ cmake --preset dev
cmake --build --preset dev -j "$jobs"
cmake --preset asan
cmake --build --preset asan -j "$jobs"

# clang-tidy reads clang's compile commands; only the fuzz build compiles the
# fuzzers, which the replay builds.
bash tools/check-tidy.sh build/asan
bash fuzz/run-fuzzers.sh --replay
bash tools/check-tidy.sh build/fuzz '^fuzz/'

ctest --preset asan -j "$jobs"
bash fuzz/run-fuzzers.sh --together 60
ctest --preset dev -j "$jobs"
