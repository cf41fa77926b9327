#!/usr/bin/env bash
# The browser tests: puppeteer-core (npm, from the lockfile) drives Debian's Chromium headless over the
# browser build in the given folder (see tests/web/browser_test.mjs, phone_test.mjs and pad_test.mjs).
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build-web}" && pwd)
(cd tests/web && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error >/dev/null)
node tests/web/browser_test.mjs "$build" "${2:-$build/test-shots}"
node tests/web/phone_test.mjs "$build" "${2:-$build/test-shots}"
node tests/web/pad_test.mjs "$build"
