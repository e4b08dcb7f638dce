#!/usr/bin/env bash
# Builds (if needed) and starts ORVET-DUNA.
#
# The program keeps its files (colour settings "dunacl.cl", saved reports,
# "Readme.txt") in the current directory, so it is started from the directory
# this script was called from, not from the repository.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
BUILD="$ROOT/build/release"

"$ROOT/tools/setup.sh"

# A window cannot open without a display; say so plainly before spending
# minutes on a build.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "orvet-duna needs a graphical display: neither DISPLAY nor WAYLAND_DISPLAY is set." >&2
    exit 1
fi

# Configure once; later runs let the build tool re-run CMake only when a
# CMakeLists.txt or a globbed source list changed.
if [ ! -f "$BUILD/CMakeCache.txt" ] || [ ! -f "$BUILD/Makefile" ]; then
    echo "== Configuring Release build in $BUILD"
    cmake -S "$ROOT" -B "$BUILD" -G "Unix Makefiles" \
        -DCMAKE_BUILD_TYPE=Release \
        -DORVET_BUILD_TESTS=OFF \
        -DORVET_BUILD_BENCH=OFF
fi

echo "== Building orvet-duna"
cmake --build "$BUILD" --target orvet-duna -j"$(nproc)"

exec "$BUILD/orvet-duna" "$@"
