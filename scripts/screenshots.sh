#!/usr/bin/env bash
# Starts the program under a virtual display, runs the default plot, then the
# radiation view, and saves a screenshot of each into docs/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
scripts/setup.sh
install_missing xvfb xdotool imagemagick

work=$(mktemp -d)
cp data/Quor.ini "$work/"
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; kill $quor 2>/dev/null; rm -rf "$work"' EXIT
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
menu=$((HEIGHT - 586))
click() { xdotool mousemove $((X + $1)) $((Y + menu + $2)) click 1; sleep 1; }

click 745 30   # Lancer
import -window "$window" docs/plot.png
click 439 548  # Lobes de rayonnement de lantenne
import -window "$window" docs/lobes.png
echo "saved docs/plot.png and docs/lobes.png"
