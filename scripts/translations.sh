#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Gathers the user texts of the sources into translations/quor_en.ts, keeping
# the translations already made; new texts come out unfinished, to translate
# there (an unfinished text shows in French).
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
"$lupdate" -silent -locations none -no-obsolete -source-language fr -target-language en \
  -I src src -ts translations/quor_en.ts
