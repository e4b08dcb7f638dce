#!/bin/bash
# Starts the real program on a virtual X display, checks that its window
# appears with a 701 x 386 client area below the menu bar, and quits it
# through its own menu (Alt+M, then Exit).
set -u
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# A colour file, so start-up shows no message before the window.
printf '\0\0\377\0\0\200\377\0\0\377\377\0\0\377\0\0\377\377\0\0\377\200\0\0\200\0\0\0' > dunacl.cl

xvfb-run -a -s "-screen 0 1024x768x24" bash -s "$program" <<'INNER'
program=$1
"$program" &
pid=$!
id=""
for _ in $(seq 1 100); do
    id=$(xdotool search --name '^ORVET-DUNA  $' 2>/dev/null | head -n 1)
    [ -n "$id" ] && break
    sleep 0.1
done
if [ -z "$id" ]; then
    echo "FAIL: no window named 'ORVET-DUNA  ' appeared"
    kill "$pid" 2>/dev/null
    exit 1
fi
sleep 0.5
geometry=$(xwininfo -id "$id")
width=$(echo "$geometry" | awk '/^ *Width:/ {print $2}')
height=$(echo "$geometry" | awk '/^ *Height:/ {print $2}')
echo "window $id: ${width} x ${height}"
status=0
if [ "$width" != 701 ]; then
    echo "FAIL: window width $width, expected 701"
    status=1
fi
# The client area is 386 high below the menu bar.
if [ "$height" -le 386 ] || [ "$height" -gt 440 ]; then
    echo "FAIL: window height $height, expected 386 plus a menu bar"
    status=1
fi
xdotool windowfocus --sync "$id" 2>/dev/null
xdotool key --window "$id" alt+m
sleep 0.3
xdotool key --window "$id" x 2>/dev/null
for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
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
[ $status = 0 ] && echo "PASS"
exit $status
INNER
