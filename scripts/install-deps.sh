#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need; does nothing when all are there. With
# --web, those of the browser build and its test instead (emscripten with its frozen cache, Chromium,
# node and npm, and the tools that unpack and configure Debian's source packages).
set -euo pipefail
if [ "${1:-}" = "--web" ]; then
    pkgs=(emscripten chromium dpkg-dev tcl cmake ninja-build libglm-dev libstb-dev fonts-dejavu-core)
    # A node and npm installed otherwise serve as well as Debian's.
    command -v node >/dev/null && command -v npm >/dev/null || pkgs+=(nodejs npm)
else
    pkgs=(cmake ninja-build g++ pkg-config libsdl2-dev libbullet-dev libglm-dev libepoxy-dev libopenal-dev
          libsqlite3-dev libstb-dev libgtest-dev libgmock-dev nlohmann-json3-dev libbenchmark-dev xvfb xauth
          xdotool fonts-dejavu-core clang libclang-rt-14-dev)
fi
missing=()
for p in "${pkgs[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
