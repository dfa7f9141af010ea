#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time over
# its committed seeds. Usage: fuzz/run-fuzzers.sh [seconds per target] [extra
# libFuzzer options...]. Without clang-14 and its fuzzer runtime it says so and
# succeeds, so that a machine without them can still run the other tests.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true

if ! command -v clang++-14 >/dev/null 2>&1 ||
    ! ls /usr/lib/llvm-14/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
    echo "run-fuzzers: clang++-14 or libclang-rt-14-dev is missing; fuzzing skipped"
    exit 0
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target fuzz_rtfreader fuzz_plaintext fuzz_pictures fuzz_metafile >/dev/null

bin=build/fuzz/bin
work=build/fuzz/runs
mkdir -p "$work/artifacts"

# The first folder is the working corpus, which grows; the others are read
# only: the committed seeds, the tests' fixtures and the sample guides.
run() {
    local name="$1"
    shift
    mkdir -p "$work/corpus-$name"
    "$bin/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
        -artifact_prefix="$work/artifacts/$name-" -print_final_stats=1 "${EXTRA[@]}" \
        "$work/corpus-$name" "$@"
}

EXTRA=("$@")
run fuzz_rtfreader -dict=fuzz/rtf.dict fuzz/seeds/rtfreader tests/data/rtf samples/db
run fuzz_plaintext fuzz/seeds/plaintext samples/db
run fuzz_pictures fuzz/seeds/pictures fuzz/seeds/metafile
# Qt keeps font caches for the life of the process, which the leak check
# would report at exit.
ASAN_OPTIONS=detect_leaks=0 run fuzz_metafile fuzz/seeds/metafile
