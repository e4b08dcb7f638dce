#!/bin/bash
# Starts the real program on a virtual X display, once for each desktop
# resolution (Xft.dpi 96, 120 and 192), checks that its window appears with
# a 701 x 386 client area below the menu bar, the same size every time, and
# with an icon of its own, and quits it through its own menu (Alt+M, then
# Exit).
set -u
program=$1
. "$(dirname "${BASH_SOURCE[0]}")/workdir.sh"

# -noreset: the desktop resolution set with xrdb must outlive xrdb itself.
xvfb-run -a -s "-noreset -screen 0 1024x768x24" bash -s "$program" <<'INNER'
program=$1
status=0
first_height=""
for dpi in 96 120 192; do
echo "Xft.dpi: $dpi" | xrdb -merge
"$program" &
pid=$!
id=""
for _ in $(seq 1 100); do
    id=$(xdotool search --name '^ORVET-DUNA  $' 2>/dev/null | head -n 1)
    [ -n "$id" ] && break
    sleep 0.1
done
if [ -z "$id" ]; then
    echo "FAIL: no window named 'ORVET-DUNA  ' appeared at $dpi dpi"
    kill "$pid" 2>/dev/null
    exit 1
fi
sleep 0.5
geometry=$(xwininfo -id "$id")
width=$(echo "$geometry" | awk '/^ *Width:/ {print $2}')
height=$(echo "$geometry" | awk '/^ *Height:/ {print $2}')
echo "$dpi dpi: window $id: ${width} x ${height}"
if [ "$width" != 701 ]; then
    echo "FAIL: window width $width at $dpi dpi, expected 701"
    status=1
fi
# The menu bar too keeps its height: the window is not rescaled.
if [ -z "$first_height" ]; then
    first_height=$height
elif [ "$height" != "$first_height" ]; then
    echo "FAIL: window height $height at $dpi dpi, $first_height at 96 dpi"
    status=1
fi
if ! xprop -id "$id" _NET_WM_ICON | grep -q "Icon (16 x 16)"; then
    echo "FAIL: the window has no 16 x 16 icon at $dpi dpi"
    status=1
fi
# The client area is 386 high below the menu bar.
if [ "$height" -le 386 ] || [ "$height" -gt 440 ]; then
    echo "FAIL: window height $height, expected 386 plus a menu bar"
    status=1
fi
# Without a window manager the focus may still be on its way to a window
# that has just appeared: try the menu a few times.
for _ in 1 2 3; do
    xdotool windowfocus --sync "$id" 2>/dev/null
    sleep 0.2
    xdotool key --window "$id" alt+m
    sleep 0.3
    xdotool key --window "$id" x 2>/dev/null
    for _ in $(seq 1 20); do
        kill -0 "$pid" 2>/dev/null || break 2
        sleep 0.1
    done
    xdotool key --window "$id" Escape Escape 2>/dev/null
done
if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: Exit from the menu did not end the program"
    kill "$pid"
    status=1
else
    wait "$pid"
    code=$?
    if [ "$code" != 0 ]; then
        echo "FAIL: the program ended with status $code"
        status=1
    fi
fi
done
[ $status = 0 ] && echo "PASS"
exit $status
INNER
