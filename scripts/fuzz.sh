#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (in build-fuzz, apart from the gcc builds) and runs
# each for a fixed time, starting from its corpus in fuzz/corpus/<target>/. New inputs it finds go to a
# scratch folder, so the committed corpus only changes by hand. A crash, a failed check, a leak or a
# hang fails the run and leaves the input in build-fuzz/.
#   scripts/fuzz.sh [SECONDS per target, default 60]
set -euo pipefail
seconds=${1:-60}
cd "$(dirname "$0")/.."
targets=(input_script options prefs_open)
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRIDGELINE_FUZZ=ON >/dev/null
cmake --build build-fuzz -j "${JOBS:-$(nproc)}" --target "${targets[@]/#/fuzz_}"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for t in "${targets[@]}"; do
    mkdir -p "$scratch/$t"
    echo "fuzzing $t for ${seconds} s"
    if ! ./build-fuzz/fuzz_"$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
        -print_final_stats=1 -artifact_prefix="build-fuzz/$t-" "$scratch/$t" "fuzz/corpus/$t" \
        >"$scratch/$t.log" 2>&1; then
        tail -n 60 "$scratch/$t.log"
        echo "fuzz_$t found a fault; the input is in build-fuzz/$t-*"
        exit 1
    fi
    grep -E "DONE|stat::number_of_executed_units" "$scratch/$t.log" || true
done
