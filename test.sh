#!/usr/bin/env bash
# Builds everything (program, tests, benchmark executable) and runs every
# test through CTest, then builds the tests again with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs them there too. The benchmarks are
# built but not run here (see docs/architecture.md).
#
# Exit status: 0 only when both builds succeeded and both test runs passed.
set -uo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
JOBS="$(nproc)"

"$ROOT/tools/setup.sh" || exit 1

# Widget tests need no display.
export QT_QPA_PLATFORM=offscreen

heading() {
    echo
    echo "=================================================================="
    echo "== $*"
    echo "=================================================================="
}

# configure_build DIR [cmake options...]: configures DIR only when it has not
# been configured yet, then builds everything in it.
# A compiler cache, when the set-up brought one, makes a rebuild of unchanged
# sources (a second clone, a second run) cost a look-up instead of a compile.
launcher=()
if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    # Paths relative to the checkout, so a clone in another folder hits too.
    export CCACHE_BASEDIR="$ROOT" CCACHE_NOHASHDIR=1
fi

configure_build() {
    local dir="$1"; shift
    if [ ! -f "$dir/CMakeCache.txt" ] || [ ! -f "$dir/Makefile" ]; then
        cmake -S "$ROOT" -B "$dir" -G "Unix Makefiles" "${launcher[@]}" "$@" || return 1
    fi
    cmake --build "$dir" -j"$JOBS"
}

plain_status=0
sanitize_status=0

heading "Build (RelWithDebInfo, tests and benchmarks): build/test"
if configure_build "$ROOT/build/test" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DORVET_BUILD_TESTS=ON -DORVET_BUILD_BENCH=ON; then
    heading "Tests: build/test"
    ctest --test-dir "$ROOT/build/test" --output-on-failure -j"$JOBS" || plain_status=1
else
    echo "test.sh: build in build/test failed" >&2
    plain_status=1
fi

heading "Build (AddressSanitizer + UndefinedBehaviorSanitizer): build/asan"
if configure_build "$ROOT/build/asan" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DORVET_SANITIZE=ON -DORVET_BUILD_TESTS=ON -DORVET_BUILD_BENCH=OFF; then
    heading "Tests under sanitizers: build/asan"
    # Leak detection is off because Qt's platform libraries and fontconfig keep
    # allocations until exit that LeakSanitizer reports as leaks; every other
    # AddressSanitizer check stays on. Any undefined behaviour stops the test
    # with a stack trace.
    ASAN_OPTIONS=detect_leaks=0 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        ctest --test-dir "$ROOT/build/asan" --output-on-failure -j"$JOBS" || sanitize_status=1
else
    echo "test.sh: build in build/asan failed" >&2
    sanitize_status=1
fi

heading "Summary"
[ "$plain_status" -eq 0 ] && echo "build/test: passed" || echo "build/test: FAILED"
[ "$sanitize_status" -eq 0 ] && echo "build/asan: passed" || echo "build/asan: FAILED"

if [ "$plain_status" -ne 0 ] || [ "$sanitize_status" -ne 0 ]; then
    exit 1
fi
exit 0
