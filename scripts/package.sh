#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and makes the Debian package build-package/quor_<version>_<arch>.deb.
# Install it with: sudo apt-get install ./build-package/quor_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
      -DQUOR_BUILD_TESTS=OFF -DQUOR_BUILD_BENCH=OFF -Wno-dev >/dev/null
cmake --build build-package -j"$(nproc)"
(cd build-package && cpack)
ls build-package/quor_*.deb
