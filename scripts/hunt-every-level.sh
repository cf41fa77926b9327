#!/usr/bin/env bash
# Plays every family and career level with the autoplay hunter, with the level's rifle and with
# rifle 7, on four seeds each, headless and side by side, and prints the cases lost.
#   scripts/hunt-every-level.sh [BUILD_DIR] [JOBS] [GTEST_FILTER]
set -euo pipefail
build=${1:-build}
jobs=${2:-$(nproc)}
filter=${3:-Levels/EveryLevel.*}
bin="$build/test_autoplay"
[[ -x $bin ]] || { echo "no $bin: run make build first" >&2; exit 2; }
export RIDGELINE_EVERY_LEVEL=1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$bin" --gtest_filter="$filter" --gtest_list_tests |
    awk '/^[^ ]/ {suite=$1} /^  / {print suite $1}' > "$out/cases"
total=$(wc -l < "$out/cases")
echo "$total cases, $jobs at a time"
xargs -P "$jobs" -I{} sh -c '"$0" --gtest_filter="$1" > "$2/$(echo "$1" | tr / _).log" 2>&1 || echo "$1" >> "$2/lost"' "$bin" {} "$out" < "$out/cases"
lost=0
[[ -f $out/lost ]] && lost=$(wc -l < "$out/lost")
echo "won $((total - lost)) of $total"
if (( lost > 0 )); then
    sort "$out/lost"
    for f in $(sort "$out/lost"); do
        grep -m1 -A2 "health" "$out/$(echo "$f" | tr / _).log" | sed 's/^/    /'
    done
    exit 1
fi
