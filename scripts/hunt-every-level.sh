#!/usr/bin/env bash
# Plays every family and career level with the autoplay hunter, with the level's rifle and with
# rifle 7, on four seeds each, headless and side by side, and prints a table of the seeds won per level
# and rifle, then the cases lost.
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
xargs -P "$jobs" -I{} sh -c 'n=$(echo "$1" | tr / _); "$0" --gtest_filter="$1" --gtest_output=xml:"$2/$n.xml" > "$2/$n.log" 2>&1 || echo "$1" >> "$2/lost"' "$bin" {} "$out" < "$out/cases"
lost=0
[[ -f $out/lost ]] && lost=$(wc -l < "$out/lost")
# One row per level and rifle: the seeds won, the fewest seconds left in a win, and the seeds lost.
touch "$out/lost"
while read -r c; do
    left=$(grep -o 'secondsLeft" value="[0-9-]*' "$out/$(echo "$c" | tr / _).xml" 2>/dev/null | grep -o '[0-9-]*$' || true)
    echo "${c##*/} ${left:--}"
done < "$out/cases" | awk -v lostfile="$out/lost" '
    BEGIN { while ((getline l < lostfile) > 0) { sub(/.*\//, "", l); lost[l] = 1 } }
    { row = $1; sub(/_seed[0-9]+$/, "", row); seed = $1; sub(/.*_seed/, "", seed)
      if (!(row in all)) order[++n] = row
      all[row]++
      if ($1 in lost) miss[row] = miss[row] " " seed
      else { won[row]++; if (!(row in least) || $2 + 0 < least[row]) least[row] = $2 + 0 } }
    END { printf "%-34s %s  %s\n", "level, rifle", "won", "fewest s left"
          for (i = 1; i <= n; ++i) { r = order[i]
              printf "%-34s %d/%d  %5s%s\n", r, won[r], all[r], (r in least) ? least[r] : "-",
                     (r in miss) ? "  lost seed" miss[r] : "" } }'
echo "won $((total - lost)) of $total"
if (( lost > 0 )); then
    echo "lost:"
    sort "$out/lost"
    for f in $(sort "$out/lost"); do
        grep -m1 -A2 "health" "$out/$(echo "$f" | tr / _).log" | sed 's/^/    /'
    done
    exit 1
fi
