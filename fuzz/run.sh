#!/usr/bin/env bash
# Runs every libFuzzer harness of a fuzz build (default build-fuzz) for
# FUZZ_SECONDS each (default 60), FUZZ_JOBS at a time (default 4). Each run
# reads its seeds (fuzz/corpus/NAME and the shipped files named by the build)
# and keeps what it finds in BUILD/fuzz-runs/NAME/: new inputs in corpus/,
# inputs that crashed, hung or leaked in crashes/, libFuzzer's output in
# log.txt. Prints one line per harness (executions, coverage, crashes) and
# fails when any harness found a crash: fix it, then add the input to
# fuzz/corpus/NAME so that every test run replays it.
set -euo pipefail
build=${1:-build-fuzz}
export FUZZ_SECONDS=${FUZZ_SECONDS:-60}
jobs=${FUZZ_JOBS:-4}
export runs="$build/fuzz-runs" build

fuzz_one() {
    local name=$1 dir="$runs/$1"
    mkdir -p "$dir/corpus" "$dir/crashes"
    local seeds=()
    while read -r seed; do [ -n "$seed" ] && seeds+=("$seed"); done < "$build/fuzz/seeds/$name.txt"
    # A single input may take at most 10 s; the readers' own messages go to
    # a closed stderr, libFuzzer's and the sanitizers' reports still reach the log.
    "$build/fuzz/fuzz-$name" -max_total_time="$FUZZ_SECONDS" -timeout=10 -print_final_stats=1 \
        -close_fd_mask=2 -artifact_prefix="$dir/crashes/" "$dir/corpus" "${seeds[@]}" > "$dir/log.txt" 2>&1 || true
}
export -f fuzz_one

names=()
for harness in "$build"/fuzz/fuzz-*; do names+=("${harness##*/fuzz-}"); done
[ ${#names[@]} -gt 0 ] || { echo "no harnesses in $build/fuzz (run: cmake --build --preset fuzz)"; exit 1; }
printf '%s\n' "${names[@]}" | xargs -P "$jobs" -I{} bash -c 'fuzz_one {}'

found=0
printf '%-15s %12s %8s %8s %8s\n' harness executions cov ft crashes
for name in "${names[@]}"; do
    log="$runs/$name/log.txt"
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
    ft=$(grep -o 'ft: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
    crashes=$(find "$runs/$name/crashes" -type f | wc -l)
    found=$((found + crashes))
    printf '%-15s %12s %8s %8s %8s\n' "$name" "${execs:-?}" "${cov:-?}" "${ft:-?}" "$crashes"
done
[ "$found" -eq 0 ] || { echo "crashes found: see $runs/*/crashes and log.txt"; exit 1; }
