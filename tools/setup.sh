#!/usr/bin/env bash
# Installs, on Debian 12, whatever the build, the tests and the program need
# and is not there yet. Installs nothing when everything is present, so a
# second ./run.sh or ./test.sh does not touch apt at all.
#
# Works both when called (bash tools/setup.sh) and when sourced; when sourced
# it only defines and runs orvet_setup and leaves the caller's shell options
# alone.

orvet_setup() {
    # Compiler and build tools; Qt 6 Widgets (qt6-base-dev also carries the
    # Qt6Test CMake package on Debian 12); OpenGL headers that Qt6Gui's CMake
    # files ask for; GoogleTest/GoogleMock; Google Benchmark; sans-serif fonts
    # with Cyrillic glyphs for the Russian captions; an X server and tools for
    # driving the program without a real display (xrdb sets its desktop DPI);
    # the validators of the desktop entry and the software-centre metadata.
    local packages=(
        g++ cmake make pkg-config
        qt6-base-dev libgl-dev
        qt6-translations-l10n # Qt's own dialogs and buttons in the user's language
        qt6-svg-dev # the array pattern's export as SVG (QSvgGenerator)
        libgtest-dev libgmock-dev libbenchmark-dev
        fonts-liberation2 fonts-dejavu-core
        xvfb xauth x11-utils xdotool x11-xserver-utils
        imagemagick # screenshots of the real window and their comparison (tests/xvfb)
        desktop-file-utils appstream
        ccache # the test script's two builds and later runs share compiled objects
        nec2c # the NEC-2 engine the NEC tests and the impedances by NEC run as a process
        poppler-utils # pdftotext: the tests read the build sheet's PDF back as text
    )

    local missing=() p status
    for p in "${packages[@]}"; do
        status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
        if [ "$status" != "install ok installed" ]; then
            missing+=("$p")
        fi
    done

    if [ ${#missing[@]} -eq 0 ]; then
        echo "setup: all required packages are installed; nothing to install."
    else
        echo "setup: installing missing packages: ${missing[*]}"

        local sudo=()
        if [ "$(id -u)" -ne 0 ]; then
            if command -v sudo >/dev/null 2>&1; then
                sudo=(sudo)
            else
                echo "setup: not running as root and sudo is not available; install as root: apt-get install ${missing[*]}" >&2
                return 1
            fi
        fi

        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update \
            || { echo "setup: apt-get update failed" >&2; return 1; }
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
            apt-get install -y --no-install-recommends "${missing[@]}" \
            || { echo "setup: apt-get install failed" >&2; return 1; }
    fi

    # The widget tests link Qt6::Test; make sure the package really brought it.
    local qt6test_dir
    local multiarch
    multiarch=$(gcc -print-multiarch 2>/dev/null || true)
    qt6test_dir="/usr/lib/${multiarch:-x86_64-linux-gnu}/cmake/Qt6Test"
    if [ ! -d "$qt6test_dir" ]; then
        echo "setup: Qt 6 Test CMake package not found at $qt6test_dir (expected from qt6-base-dev)" >&2
        return 1
    fi
    return 0
}

if [ "${BASH_SOURCE[0]}" != "$0" ]; then
    orvet_setup
    return $?
else
    set -uo pipefail
    orvet_setup
    exit $?
fi
