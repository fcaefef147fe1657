#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and starts the program in work/, a working folder holding the
# delivered band file (an edited band file there is kept).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
mkdir -p work
[ -f work/Quor.ini ] || cp data/Quor.ini work/Quor.ini
cd work
exec ../build/quor
