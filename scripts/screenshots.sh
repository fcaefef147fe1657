#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Pictures of every window, in French and in English, drawn by the program
# itself: the plot by `quor trace` without a display, the windows by
# build/tests/window_shots (which opens each one as the user does, after the
# default run, and waits for NEC-2) on a virtual 1366 x 768 screen. They go to docs/guide/img/, where the user
# guide and the README show them.
#   scripts/screenshots.sh 150   the same windows on a 1920 x 1080 laptop at 150 %
#                                (QT_SCALE_FACTOR=1.5), into docs/guide/img/fr/150 and en/150
set -euo pipefail
cd "$(dirname "$0")/.."
scale=${1:-}
case "$scale" in
  "") screen=1366x768x24; factor=1; sub="" ;;
  125|150) screen=1920x1080x24; factor=$(awk "BEGIN { print $scale / 100 }"); sub=/$scale ;;
  *) echo "usage: scripts/screenshots.sh [125|150]" >&2; exit 2 ;;
esac
scripts/setup.sh

img=docs/guide/img
mkdir -p "$img/fr" "$img/en"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The default run's plot, headless, from the delivered band file.
(cd "$work" && QT_QPA_PLATFORM=offscreen "$OLDPWD/build/quor" trace --png plot.png 2>/dev/null)
cp "$work/plot.png" "$img/plot.png"
# The windows on a laptop's screen, 1366 x 768, under Xvfb (installed when
# missing); each picture is the window as it opens there.
if ! command -v Xvfb >/dev/null; then
  apt-get install -y xvfb >/dev/null
fi
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 "$screen" -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
sleep 1
for lang in fr en; do
  for window in main lobes bands about station impedances finder radiation tuner shape measure analyser notuner budget commonmode paths; do
    mkdir -p "$img/$lang$sub"
    DISPLAY=$display QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$factor QT_LOGGING_RULES='qt.qpa.*=false' \
      build/tests/window_shots "$lang" "$window" "$img/$lang$sub/$window.png"
  done
done
echo "saved $img/plot.png and, in $img/fr$sub and $img/en$sub: main, lobes, bands, about, station, impedances, finder, radiation, tuner, shape, measure, analyser, notuner, budget, commonmode, paths"
