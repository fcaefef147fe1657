#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program under a virtual display, runs the default plot, then the
# radiation view, then the impedance window, and saves a screenshot of each
# into docs/. The places of the
# buttons come from the program's own layout (build/tests/print_layout).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
scripts/setup.sh
install_missing xvfb xdotool imagemagick

work=$(mktemp -d)
xvfb=""
quor=""
cleanup() {
  [ -z "$quor" ] || kill "$quor" 2>/dev/null || true
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

layout=$(QT_QPA_PLATFORM=offscreen build/tests/print_layout)
# Centre of a control, "X Y" in the window's pixels.
centre() { awk -v n="$1" '$1 == n { print $2, $3 }' <<<"$layout"; }

cp data/Quor.ini "$work/"
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display
sleep 1
(cd "$work" && exec "$OLDPWD/build/quor") >/dev/null 2>&1 &
quor=$!
window=""
for _ in $(seq 50); do
  window=$(xdotool search --name 'Visualisation' 2>/dev/null | head -1 || true)
  [ -n "$window" ] && break
  sleep 0.2
done
[ -n "$window" ] || { echo "the window did not appear" >&2; exit 1; }
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"
click() {
  local x y
  read -r x y <<<"$(centre "$1")"
  xdotool mousemove $((X + x)) $((Y + y)) click 1
  sleep 1
}

click B_Lancer
import -window "$window" docs/plot.png
click LobesRayon
import -window "$window" docs/lobes.png
# The impedance window after its NEC-2 run, drawn by the program itself.
build/tests/window_shots impedances docs/impedances.png
build/tests/window_shots finder docs/finder.png
build/tests/window_shots radiation docs/radiation.png
cp docs/plot.png docs/lobes.png docs/impedances.png docs/finder.png docs/radiation.png docs/guide/img/
echo "saved docs/plot.png, docs/lobes.png, docs/impedances.png, docs/finder.png and docs/radiation.png"
