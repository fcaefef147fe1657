#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and runs every test, headless: the whole suite in the normal
# build first (a failing assertion shows in seconds), then, from one clang
# build with AddressSanitizer, UndefinedBehaviorSanitizer and libFuzzer's
# instrumentation, each fuzz target briefly and the whole suite again.
# Only what runs is built: no benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
export QUOR_BUILD_BENCH=OFF
scripts/setup.sh

(cd build && ctest --output-on-failure -j"$(nproc)")

# Each fuzz target for a short while (scripts/fuzz.sh runs them longer), in
# the build that then runs the suite.
QUOR_FUZZ_BUILD=build-asan QUOR_FUZZ_TESTS=ON scripts/fuzz.sh "${QUOR_FUZZ_SECONDS:-10}"

# Sanitized, the executables run once, in the C locale: the French run above
# already checked what the locale changes, and the script checks (install,
# translations, layers, what the core refuses) do not depend on the compiler.
(cd build-asan && ctest --output-on-failure -j"$(nproc)" \
   -E '\.fr_FR|^install$|^translations$|^layers$|^core_refuses_')
