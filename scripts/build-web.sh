#!/usr/bin/env bash
# The browser build: the same CMake project configured with emscripten into build-web/ (the page,
# ridgeline.js, ridgeline.wasm and ridgeline.data), on the dependency prefix of scripts/web-deps.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
export NODE_PATH=/usr/share/nodejs  # Debian's emcc finds its JavaScript modules there
prefix=$(bash scripts/web-deps.sh)
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DRIDGELINE_WEB_DEPS="$prefix" >/dev/null
cmake --build build-web -j "${JOBS:-$(nproc)}"
