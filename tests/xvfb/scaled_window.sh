#!/bin/bash
# Starts the real program on a virtual X display with the user's own
# QT_SCALE_FACTOR and checks that the whole window is scaled uniformly:
# every control (each made a native X window for the check) sits where the
# factor puts it, relative to the unscaled layout, at 2 and 1.5, whatever
# the desktop's resolution (Xft.dpi); a factor Qt cannot apply ("0") leaves
# the pixel layout as it is.
set -u
program=$1
. "$(dirname "${BASH_SOURCE[0]}")/workdir.sh"

# -noreset: the desktop resolution set with xrdb must outlive xrdb itself.
xvfb-run -a -s "-noreset -screen 0 1600x1200x24" bash -s "$program" <<'INNER'
program=$1
status=0

# Writes the window's geometry, then each child window's, one
# "width height x y" a line, in the order of the window tree.
layout() {
    local factor=$1 dpi=$2 out=$3
    echo "Xft.dpi: $dpi" | xrdb -merge
    if [ "$factor" = none ]; then
        QT_USE_NATIVE_WINDOWS=1 "$program" &
    else
        QT_USE_NATIVE_WINDOWS=1 QT_SCALE_FACTOR=$factor "$program" &
    fi
    local pid=$! id=""
    for _ in $(seq 1 100); do
        id=$(xdotool search --name '^ORVET-DUNA  $' 2>/dev/null | head -n 1)
        [ -n "$id" ] && break
        sleep 0.1
    done
    if [ -z "$id" ]; then
        echo "FAIL: no window appeared at factor $factor, $dpi dpi"
        kill "$pid" 2>/dev/null
        return 1
    fi
    # The children appear as the window is laid out: wait until their
    # count holds still.
    local count=-1 now
    for _ in $(seq 1 50); do
        sleep 0.2
        now=$(xwininfo -tree -id "$id" | grep -c ' [0-9]*x[0-9]*+-\?[0-9]*+-\?[0-9]*  +')
        [ "$now" = "$count" ] && [ "$now" -gt 0 ] && break
        count=$now
    done
    xwininfo -id "$id" | awk '/^ *Width:/ {w=$2} /^ *Height:/ {h=$2} END {print w, h, 0, 0}' > "$out"
    xwininfo -tree -id "$id" |
        sed -n 's/.* \([0-9]*\)x\([0-9]*\)+\(-\?[0-9]*\)+\(-\?[0-9]*\)  +.*/\1 \2 \3 \4/p' >> "$out"
    kill "$pid"
    wait "$pid" 2>/dev/null
    return 0
}

# Every number of the scaled layout is the unscaled one times the factor,
# give or take the rounding of a fraction of a pixel.
compare() {
    local name=$1 factor=$2 slack=$3 reference=$4 scaled=$5
    if [ "$(wc -l < "$reference")" != "$(wc -l < "$scaled")" ]; then
        echo "FAIL: $name: $(wc -l < "$scaled") windows, $(wc -l < "$reference") unscaled"
        return 1
    fi
    paste -d ' ' "$reference" "$scaled" | awk -v f="$factor" -v s="$slack" -v name="$name" '
        {
            for (i = 1; i <= 4; i++) {
                want = $i * f
                d = $(i + 4) - want
                if (d < 0) d = -d
                if (d > s) {
                    printf "FAIL: %s: window %d: %s, expected %s times %s\n", name, NR, \
                        $5 " " $6 " " $7 " " $8, $1 " " $2 " " $3 " " $4, f
                    bad = 1
                    next
                }
            }
        }
        END { exit bad }'
}

layout none 96 unscaled || exit 1
read -r width height _ < unscaled
echo "unscaled: window $width x $height, $(($(wc -l < unscaled) - 1)) child windows"
if [ "$width" != 701 ] || [ "$(wc -l < unscaled)" -lt 50 ]; then
    echo "FAIL: the unscaled window is $width wide with $(wc -l < unscaled) windows"
    status=1
fi
for run in "2 96 0" "2 192 0" "1.5 96 1" "1.5 120 1" "0 192 0"; do
    read -r factor dpi slack <<< "$run"
    layout "$factor" "$dpi" scaled || { status=1; continue; }
    read -r w h _ < scaled
    echo "factor $factor at $dpi dpi: window $w x $h"
    expect=$factor
    [ "$factor" = 0 ] && expect=1
    compare "factor $factor at $dpi dpi" "$expect" "$slack" unscaled scaled || status=1
done
[ $status = 0 ] && echo "PASS"
exit $status
INNER
