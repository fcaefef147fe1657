#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what the build and the tests need on a Debian machine (as root, or
# through sudo), then configures and builds into build/ (the benchmarks too,
# unless QUOR_BUILD_BENCH=OFF).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh

packages=(build-essential cmake qt6-base-dev qt6-charts-dev qt6-svg-dev qt6-serialport-dev libqt6opengl6-dev qt6-translations-l10n qt6-l10n-tools fonts-liberation2 nec2c
          libgtest-dev libgmock-dev libbenchmark-dev locales
          desktop-file-utils appstream dpkg-dev file)
install_missing "${packages[@]}"

# The tests also run under a French locale.
if ! locale -a 2>/dev/null | grep -qi '^fr_FR\.utf-\?8$'; then
  as_root sed -i 's/^# *fr_FR.UTF-8 UTF-8/fr_FR.UTF-8 UTF-8/' /etc/locale.gen
  as_root locale-gen >/dev/null
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUOR_BUILD_BENCH="${QUOR_BUILD_BENCH:-ON}" -Wno-dev >/dev/null
cmake --build build -j"$(nproc)"
