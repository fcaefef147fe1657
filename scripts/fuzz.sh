#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer, no recovery) into build-fuzz/ (or
# $QUOR_FUZZ_BUILD) and runs each for SECONDS seconds (default 600), starting
# from the seeds in fuzz/corpus/. New inputs go to <build>/corpus/, findings
# to <build>/findings/. With QUOR_FUZZ_TESTS=ON the same build holds the
# tests too, for a sanitized run of the suite.
#   scripts/fuzz.sh [SECONDS] [FUZZER...]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
seconds=${1:-600}
shift || true
fuzzers=("$@")
[ ${#fuzzers[@]} -gt 0 ] || fuzzers=(band_file numbers thresholds run tracking nec_report touchstone project)

scripts/setup.sh >/dev/null
install_missing clang
# libFuzzer and the sanitizer runtimes of the clang that is installed.
clang_major=$(clang -dumpversion | cut -d. -f1)
install_missing "libclang-rt-$clang_major-dev"

out=${QUOR_FUZZ_BUILD:-build-fuzz}
CC=clang CXX=clang++ cmake -S . -B "$out" -DQUOR_FUZZ=ON -DQUOR_BUILD_TESTS="${QUOR_FUZZ_TESTS:-OFF}" \
  -DQUOR_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo -Wno-dev >/dev/null
cmake --build "$out" -j"$(nproc)" >/dev/null

findings="$PWD/$out/findings"
mkdir -p "$findings"
status=0
for name in "${fuzzers[@]}"; do
  corpus="$PWD/$out/corpus/$name"
  mkdir -p "$corpus"
  # The window fuzzers keep one window for the whole run, on purpose, and Qt
  # keeps caches (fonts, glyphs) across inputs: neither is a leak of an input.
  leaks=1
  case "$name" in thresholds|run|tracking) leaks=0 ;; esac
  echo "== fuzz_$name for ${seconds}s"
  if ! ASAN_OPTIONS="detect_leaks=$leaks" QT_QPA_PLATFORM=offscreen \
      "$out/fuzz/fuzz_$name" "$corpus" "$PWD/fuzz/corpus/$name" -max_total_time="$seconds" \
      -artifact_prefix="$findings/$name-" -detect_leaks="$leaks" -print_final_stats=1 > "$out/fuzz_$name.log" 2>&1; then
    echo "fuzz_$name found a problem:" >&2
    grep -E 'fuzz check failed|ERROR|SUMMARY|runtime error|Test unit written' "$out/fuzz_$name.log" >&2 || true
    status=1
  fi
  grep -E 'stat::number_of_executed_units|DONE ' "$out/fuzz_$name.log" | tail -2
done
exit $status
