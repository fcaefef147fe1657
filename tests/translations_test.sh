#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# translations/quor_en.ts holds every user text of the sources, and no other:
# gathering them again changes nothing. (scripts/translations.sh refreshes it.)
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$source_dir/translations/quor_en.ts" "$work/quor_en.ts"
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
(cd "$source_dir" && "$lupdate" -silent -locations none -no-obsolete -source-language fr -target-language en \
  -I src src -ts "$work/quor_en.ts")
if ! diff -u "$source_dir/translations/quor_en.ts" "$work/quor_en.ts"; then
  echo "translations/quor_en.ts is behind the sources: run scripts/translations.sh and translate what it adds" >&2
  exit 1
fi
echo "translations: up to date"
