#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each of them.
#
#   fuzz/run-fuzzers.sh [--together] [SECONDS] [libFuzzer options...]
#       fuzzes each target for SECONDS (60) over its committed seeds, one
#       after another, or with --together all at once, one worker each, each
#       target's output in build/fuzz/runs/NAME.log
#   fuzz/run-fuzzers.sh --replay
#       runs each target once over every seed and fixture, in a fixed order,
#       and fails on the first fault: no mutation, so every run is the same
#
# Without clang-14 and its fuzzer runtime it says so and succeeds, so that a
# machine without them can still run the other tests.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=fuzz
together=false
case "${1:-}" in
--replay) mode=replay && shift ;;
--together) together=true && shift ;;
esac
seconds="${1:-60}"
shift || true
EXTRA=("$@")

if ! command -v clang++-14 >/dev/null 2>&1 ||
    ! ls /usr/lib/llvm-14/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
    echo "run-fuzzers: clang++-14 or libclang-rt-14-dev is missing; fuzzing skipped"
    exit 0
fi

# Every target fuzz/CMakeLists.txt declares, so that a new one cannot be left
# out of the runs below.
mapfile -t targets < <(sed -n 's/^guide_add_fuzzer(\([A-Za-z0-9_]*\)[ )].*/\1/p' fuzz/CMakeLists.txt)
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${GUIDE_JOBS:-$(nproc)}" --target "${targets[@]}" >/dev/null

bin=build/fuzz/bin
work=build/fuzz/runs
mkdir -p "$work/artifacts"
ran=()
pids=()

# run NAME [options...] -- FOLDER...: the folders hold the inputs; in a fuzzing
# run the working corpus, which grows, comes first and the folders are read
# only: the committed seeds, the tests' fixtures and the sample guides.
run() {
    local name="$1"
    shift
    local options=()
    while [ "$1" != "--" ]; do
        options+=("$1")
        shift
    done
    shift
    ran+=("$name")
    local limits=(-timeout=10 -rss_limit_mb=2048)
    if [ "$mode" = replay ]; then
        local log="$work/replay-$name.log" count
        count=$(find "$@" -type f | wc -l)
        if ! find "$@" -type f -print0 | LC_ALL=C sort -z |
            xargs -0 "$bin/$name" "${limits[@]}" "${options[@]}" >"$log" 2>&1; then
            tail -n 40 "$log" >&2
            echo "run-fuzzers: $name failed on a replayed input; its output is in $log" >&2
            return 1
        fi
        echo "run-fuzzers: $name ran $count inputs without a fault"
        return
    fi
    mkdir -p "$work/corpus-$name"
    local command=("$bin/$name" -max_total_time="$seconds" "${limits[@]}" -max_len=65536
        -artifact_prefix="$work/artifacts/$name-" -print_final_stats=1 "${options[@]}"
        "${EXTRA[@]}" "$work/corpus-$name" "$@")
    if $together; then
        "${command[@]}" >"$work/$name.log" 2>&1 &
        pids+=("$!")
    else
        "${command[@]}"
    fi
}

# Waits for the targets fuzzed together; prints the end of the output of each
# that found something.
finish() {
    local failed=0 i
    for i in "${!pids[@]}"; do
        local name="${ran[$i]}" log="$work/${ran[$i]}.log"
        if wait "${pids[$i]}"; then
            echo "run-fuzzers: $name: $(grep -m1 '^Done' "$log") without a fault"
        else
            tail -n 60 "$log" >&2
            echo "run-fuzzers: $name found a fault; its output is in $log" >&2
            failed=1
        fi
    done
    return $failed
}

run fuzz_rtfreader -dict=fuzz/rtf.dict -- fuzz/seeds/rtfreader tests/data/rtf samples/db
run fuzz_plaintext -- fuzz/seeds/plaintext samples/db
run fuzz_pictures -- fuzz/seeds/pictures fuzz/seeds/metafile tests/data/pictures
# Qt keeps font caches for the life of the process, which the leak check
# would report at exit.
ASAN_OPTIONS=detect_leaks=0 run fuzz_metafile -- fuzz/seeds/metafile tests/data/pictures

$together && finish

for t in "${targets[@]}"; do
    if [[ " ${ran[*]} " != *" $t "* ]]; then
        echo "run-fuzzers: $t is built but never run; give it a line above" >&2
        exit 1
    fi
done
