#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and runs every test, headless: the whole suite in the normal
# build first (a failing assertion shows in seconds), then the fuzz targets
# briefly, then the whole suite built with AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

(cd build && ctest --output-on-failure -j"$(nproc)")

# Each fuzz target for a short while (scripts/fuzz.sh runs them longer).
scripts/fuzz.sh "${QUOR_FUZZ_SECONDS:-20}"

cmake -S . -B build-asan -DQUOR_SANITIZE=ON -DQUOR_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo -Wno-dev >/dev/null
cmake --build build-asan -j"$(nproc)"
(cd build-asan && ctest --output-on-failure -j"$(nproc)")
