#!/usr/bin/env bash
# Builds the Debian package orvet-duna_<version>_<arch>.deb in the repository
# root: a Release build of the programs in build/package, hardened with the
# compiler and linker flags Debian uses (dpkg-buildflags), installed under
# /usr by CPack, with its library dependencies found by dpkg-shlibdeps.
#
# Install the result with:  sudo apt-get install ./orvet-duna_*.deb
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
BUILD="$ROOT/build/package"

"$ROOT/tools/setup.sh"

# Packaging tools on top of the build set-up: dpkg-shlibdeps and
# dpkg-buildflags (dpkg-dev), file, which CPack uses to find the
# executables whose libraries it asks dpkg-shlibdeps about, and lintian,
# which checks the finished package against Debian's policy.
missing=()
for p in dpkg-dev file lintian; do
    if [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)" != "install ok installed" ]; then
        missing+=("$p")
    fi
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "package: installing missing packages: ${missing[*]}"
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

# Debian's hardening: fortified functions, stack protector, read-only
# relocations bound at start.
export DEB_BUILD_MAINT_OPTIONS="hardening=+all"
cxxflags="$(cd "$ROOT" && dpkg-buildflags --get CPPFLAGS) $(cd "$ROOT" && dpkg-buildflags --get CXXFLAGS)"
ldflags="$(dpkg-buildflags --get LDFLAGS)"

launcher=()
if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

echo "== Configuring $BUILD"
cmake -S "$ROOT" -B "$BUILD" -G "Unix Makefiles" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX=/usr \
    -DORVET_BUILD_TESTS=OFF \
    -DORVET_BUILD_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="$cxxflags" \
    -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
    "${launcher[@]}"

echo "== Building"
cmake --build "$BUILD" -j"$(nproc)"

echo "== Packaging"
rm -f "$BUILD"/*.deb
(cd "$BUILD" && cpack -G DEB)
deb=$(ls "$BUILD"/*.deb)
cp -f "$deb" "$ROOT/"
echo "== Built $ROOT/$(basename "$deb")"

# A package with an error or a warning is not done.
echo "== Checking with lintian"
lintian --fail-on error,warning "$ROOT/$(basename "$deb")"
echo "== lintian: no errors or warnings"
