#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs into a temporary prefix, checks the installed files, validates the
# desktop entry and the metainfo, and starts the launcher from a fresh home.
set -euo pipefail
build=$1
source=$2
prefix=$(mktemp -d)
home=$(mktemp -d)
trap 'rm -rf "$prefix" "$home"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/quor libexec/quor/quor share/quor/Quor.ini \
         share/applications/org.quor.Quor.desktop share/metainfo/org.quor.Quor.metainfo.xml \
         share/icons/hicolor/scalable/apps/org.quor.Quor.svg share/doc/quor/LICENSE \
         share/quor/guide/fr/index.html share/quor/guide/en/index.html share/quor/guide/img/plot.png; do
  [ -f "$prefix/$f" ] || fail "missing $f"
done
[ -x "$prefix/bin/quor" ] || fail "launcher not executable"
cmp -s "$prefix/share/quor/Quor.ini" "$source/data/Quor.ini" || fail "band file differs"
desktop-file-validate "$prefix/share/applications/org.quor.Quor.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$prefix/share/metainfo/org.quor.Quor.metainfo.xml" || fail "metainfo"

# The launcher runs the program until it is stopped; 124 is timeout's own code.
start() {
  local status=0
  (cd / && env -u XDG_DATA_HOME HOME="$home" QT_QPA_PLATFORM=offscreen "$@" timeout 3 "$prefix/bin/quor") \
    >/dev/null 2>&1 || status=$?
  [ "$status" -eq 124 ] || fail "the program ended on its own ($status)"
}

# First start: the data folder is made and the delivered band file copied there.
start
data="$home/.local/share/quor"
cmp -s "$data/Quor.ini" "$source/data/Quor.ini" || fail "band file not copied to $data"

# A band file the user already has is kept.
printf '80 3700\r\n40 7050\r\n30 10120\r\n20 14150\r\n17 18100\r\n15 21200\r\n12 24940\r\n10 28500\r\n' > "$data/Quor.ini"
start
grep -q '^80 3700' "$data/Quor.ini" || fail "existing band file overwritten"

# XDG_DATA_HOME is honoured.
start XDG_DATA_HOME="$home/elsewhere"
[ -f "$home/elsewhere/quor/Quor.ini" ] || fail "XDG_DATA_HOME ignored"
# With arguments it runs a subcommand in the caller's folder, with no display.
caller=$(mktemp -d)
(cd "$caller" && env -u DISPLAY HOME="$home" "$prefix/bin/quor" --version) | grep -q '^quor ' || fail "--version"
(cd "$caller" && env -u DISPLAY HOME="$home" LC_ALL=fr_FR.UTF-8 "$prefix/bin/quor" impedances --bandes 20 --sol libre) > "$caller/out.csv" \
  2> "$caller/err.txt" || fail "quor impedances ($(cat "$caller/err.txt"))"
[ "$(wc -l < "$caller/out.csv")" -eq 4 ] || fail "quor impedances: 20 m at its edges and reference"
grep -q 'bandes livrées' "$caller/err.txt" || fail "quor impedances: the delivered bands are not said"
# With no display at all, one line in the user's language instead of Qt's
# plugin messages: French for a French locale or --langue fr, English otherwise.
no_display() {
  local expected=$1 said
  shift
  status=0
  (cd "$caller" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$home" "$@") \
    > "$caller/out.txt" 2> "$caller/err.txt" || status=$?
  said=$(cat "$caller/err.txt")
  [ "$status" -eq 1 ] || fail "no display ($*): exit code $status"
  [ "$(wc -l < "$caller/err.txt")" -eq 1 ] && grep -q "$expected" "$caller/err.txt" || fail "no display ($*): $said"
}
no_display 'aucun écran graphique' LC_ALL=fr_FR.UTF-8 "$prefix/bin/quor"
no_display 'aucun écran graphique' LC_ALL=C "$prefix/bin/quor" --langue fr
no_display 'no graphical display' LC_ALL=C "$prefix/bin/quor"
no_display 'no graphical display' LC_ALL=fr_FR.UTF-8 "$prefix/bin/quor" --langue=en
# An unknown language: both choices named, nothing started.
status=0
(cd "$caller" && env -u DISPLAY LC_ALL=fr_FR.UTF-8 HOME="$home" "$prefix/bin/quor" --langue de) 2> "$caller/err.txt" \
  || status=$?
[ "$status" -eq 2 ] && grep -q -- '--langue fr.*--langue en' "$caller/err.txt" \
  || fail "--langue de: exit code $status, $(cat "$caller/err.txt")"
rm -rf "$caller"
echo "install: all checks passed"
