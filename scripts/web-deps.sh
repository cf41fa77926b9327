#!/usr/bin/env bash
# Builds SDL2, Bullet and SQLite for the browser from Debian's source packages into a cached prefix and
# prints the prefix. The prefix is named by a hash of its inputs (this script, emscripten's version and
# the versions of the three source packages), so it is built once per machine and again when one of
# them changes. Debian's apt sources are read, never changed: deb-src lines go into a private APT_CONFIG.
set -euo pipefail
export NODE_PATH=/usr/share/nodejs  # Debian's emcc finds its JavaScript modules there
cache_root=${RIDGELINE_WEB_DEPS:-${XDG_CACHE_HOME:-$HOME/.cache}/ridgeline/web-deps}
jobs=${JOBS:-$(nproc)}

version_of() { apt-cache show --no-all-versions "$1" 2>/dev/null | sed -n 's/^Version: //p' | head -n 1; }
emsdk_version=$(dpkg-query -W -f='${Version}' emscripten)
# The binary packages carry their source package's version; the native build links the same ones.
sdl_version=$(version_of libsdl2-dev)
bullet_version=$(version_of libbullet-dev)
sqlite_version=$(version_of libsqlite3-dev)
for v in "$sdl_version" "$bullet_version" "$sqlite_version"; do
    [ -n "$v" ] || { echo "web-deps: apt knows no version of libsdl2-dev, libbullet-dev or libsqlite3-dev" >&2; exit 1; }
done
hash=$( { cat "$0"; echo "$emsdk_version $sdl_version $bullet_version $sqlite_version"; } | sha256sum | cut -c1-16)
prefix=$cache_root/$hash
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

mkdir -p "$cache_root"
exec 9>"$cache_root/.lock"
flock 9  # one build per machine; a second caller waits and then finds the prefix made
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi
work=$(mktemp -d "$cache_root/.build-XXXXXX")
trap 'rm -rf "$work"' EXIT
stage=$work/prefix
log=$work/log.txt
step() { echo "web-deps: $1" >&2; }
run() { "$@" >>"$log" 2>&1 || { tail -n 40 "$log" >&2; echo "web-deps: failed: $*" >&2; exit 1; }; }

step "fetching the source packages"
apt_dir=$work/apt
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial"
touch "$apt_dir/sources.list"
shopt -s nullglob
for f in /etc/apt/sources.list.d/*.sources; do
    sed -E 's/^Types:.*/Types: deb deb-src/' "$f" >"$apt_dir/sources.list.d/$(basename "$f")"
done
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    sed -nE 's/^[[:space:]]*deb[[:space:]]+/deb-src /p' "$f" >"$apt_dir/sources.list.d/src-$(basename "$f" .list).list"
done
shopt -u nullglob
cat >"$apt_dir/apt.conf" <<CONF
Dir::Etc::SourceList "$apt_dir/sources.list";
Dir::Etc::SourceParts "$apt_dir/sources.list.d";
Dir::State::Lists "$apt_dir/lists";
Dir::Cache "$apt_dir/cache";
APT::Sandbox::User "$(id -un)";
CONF
mkdir -p "$apt_dir/cache/archives/partial"
export APT_CONFIG=$apt_dir/apt.conf
run apt-get update
mkdir -p "$work/src"
(cd "$work/src" && run apt-get source -qq "libsdl2=$sdl_version" "bullet=$bullet_version" "sqlite3=$sqlite_version")
unset APT_CONFIG
src_dir() { find "$work/src" -mindepth 1 -maxdepth 1 -type d -name "$1" | head -n 1; }

emflags="-O2"
sdl() {
    local log=$work/sdl.log
    run emcmake cmake -S "$(src_dir 'libsdl2-*')" -B "$work/sdl" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_C_FLAGS="$emflags" -DCMAKE_INSTALL_PREFIX="$stage" \
        -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
    run cmake --build "$work/sdl" -j "$jobs"
    run cmake --install "$work/sdl"
}
bullet() {
    local log=$work/bullet.log
    run emcmake cmake -S "$(src_dir 'bullet-*')" -B "$work/bullet" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_CXX_FLAGS="$emflags" -DCMAKE_INSTALL_PREFIX="$stage" -DBUILD_SHARED_LIBS=OFF \
        -DBUILD_BULLET3=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF \
        -DUSE_GLUT=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF \
        -DBUILD_CPU_DEMOS=OFF -DBUILD_PYBULLET=OFF -DINSTALL_LIBS=ON -DINSTALL_CMAKE_FILES=OFF
    run cmake --build "$work/bullet" -j "$jobs"
    run cmake --install "$work/bullet"
}
sqlite() {
    local log=$work/sqlite.log
    local sqlite_src
    sqlite_src=$(src_dir 'sqlite3-*')
    mkdir -p "$work/sqlite"
    (cd "$work/sqlite" && run "$sqlite_src/configure" --disable-tcl && run make -j "$jobs" sqlite3.c)
    # The options match the store's use: one thread, no extensions loaded from files.
    run emcc -O2 -c "$work/sqlite/sqlite3.c" -o "$work/sqlite/sqlite3.o" \
        -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_FOREIGN_KEYS=0
    mkdir -p "$stage/lib" "$stage/include"
    run emar rcs "$stage/lib/libsqlite3.a" "$work/sqlite/sqlite3.o"
    cp "$work/sqlite/sqlite3.h" "$sqlite_src/src/sqlite3ext.h" "$stage/include/" 2>/dev/null ||
        cp "$work/sqlite/sqlite3.h" "$stage/include/"
}
# The three at once, each with its log: SDL's configure tries its checks one compile at a time and
# SQLite's amalgamation is one large file, so one after the other they would leave a machine of few
# cores mostly idle.
step "SDL2 $sdl_version, Bullet $bullet_version and SQLite $sqlite_version"
sdl &
sdl_pid=$!
bullet &
bullet_pid=$!
sqlite &
sqlite_pid=$!
failed=0
for pid in $sdl_pid $bullet_pid $sqlite_pid; do wait "$pid" || failed=1; done
[ "$failed" -eq 0 ] || exit 1

echo "$emsdk_version $sdl_version $bullet_version $sqlite_version" >"$stage/.versions"
rm -rf "$prefix"
mv "$stage" "$prefix"
touch "$prefix/.complete"
step "built $prefix"
echo "$prefix"
