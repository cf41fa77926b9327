#!/usr/bin/env bash
# Runs the whole test suite of one build folder; window tests get a virtual display when there is none.
set -euo pipefail
build=${1:-build}
# The test processes of this run keep the pictures they paint for each other (a process per test would
# otherwise paint the same art again): a folder of the run's own, gone when it ends.
shelf=$(mktemp -d)
xvfb_pid=""
display_file=""
trap 'if [ -n "$xvfb_pid" ]; then kill $xvfb_pid 2>/dev/null || true; fi; rm -rf "$shelf" "$display_file"' EXIT
export RIDGELINE_PICTURE_SHELF=$shelf
if [ -z "${DISPLAY:-}" ]; then
    # Xvfb picks a free display itself and writes its number once it is ready: with several suites
    # at once on one machine, a display chosen here could be another run's, which goes when it ends.
    display_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.1; done
    [ -s "$display_file" ] || { echo "run-tests: the virtual display did not start" >&2; exit 1; }
    export DISPLAY=:$(head -n 1 "$display_file")
fi
export MESA_GL_VERSION_OVERRIDE=3.3 MESA_GLSL_VERSION_OVERRIDE=330 ALSOFT_DRIVERS=null
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")" && pwd)/lsan-suppressions.txt:print_suppressions=0"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
