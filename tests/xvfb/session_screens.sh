#!/bin/bash
# Takes screenshots of the real program on a virtual display through a fixed
# sequence of user actions: a design opened, the three windows of the
# "Расчёт" menu opened, the drive mode switched, a row's box cleared, a
# solution applied. Run it with two builds and compare the pictures
# (compare -metric AE) to see that a change left the windows as they were.
# The side windows are moved off the main window so that it stays clickable.
# Usage: session_screens.sh PROGRAM DESIGN OUTDIR
set -u
program=$(readlink -f "$1")
design=$(readlink -f "$2")
mkdir -p "$3"
out=$(readlink -f "$3")
. "$(dirname "${BASH_SOURCE[0]}")/workdir.sh"

xvfb-run -a -s "-screen 0 2400x1600x24" bash -s "$program" "$design" "$out" <<'INNER'
program=$1 design=$2 out=$3
"$program" "$design" &
pid=$!
id=""
for _ in $(seq 1 100); do
    id=$(xdotool search --onlyvisible --name '^ORVET-DUNA' 2>/dev/null | head -n 1)
    [ -n "$id" ] && break
    sleep 0.1
done
[ -n "$id" ] || { echo "FAIL: no window"; kill "$pid"; exit 1; }
shot() { sleep 1.5; import -window root "$out/$1.png"; }
# A click at a point of the main window (its own coordinates).
click() { xdotool mousemove --window "$id" "$1" "$2" click 1; xdotool mousemove 2399 1599; }
# The item-th entry of the "Расчёт" menu.
menu() {
    click 145 7
    sleep 0.5
    for _ in $(seq 1 "$1"); do xdotool key Down; done
    xdotool key Return
}
# Each side window is moved off the main window, which stays clickable.
away() {
    local w
    w=$(xdotool search --onlyvisible --name "$1" | head -n 1)
    [ -n "$w" ] && xdotool windowmove "$w" "$2" "$3"
}
shot 01-open
menu 1; sleep 1; away '^Длины отрезков' 0 0; shot 02-cutlist
menu 2; sleep 1; away '^Сопротивления элементов' 1560 0; shot 03-drive
menu 3; sleep 1; away '^Все решения' 0 1050; shot 04-solutions
click 10 121; shot 05-mode-e
click 250 265; shot 06-row2-off
click 250 265; shot 07-row2-on
click 10 77; shot 08-mode-i
# "Применить" of the solutions window, on its first line.
sid=$(xdotool search --name '^Все решения' | head -n 1)
if [ -n "$sid" ]; then
    eval "$(xdotool getwindowgeometry --shell "$sid")"
    xdotool mousemove --window "$sid" $((WIDTH - 130)) $((HEIGHT - 20)) click 1
    xdotool mousemove 2399 1599
fi
shot 09-applied
kill "$pid"
wait "$pid" 2>/dev/null
exit 0
INNER
