#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The folders of src/ form layers, bottom first. A file may include its own
# folder and the folders below it, never one above.
set -euo pipefail
src="$1/src"
layers=(toolkit core bands nec paths tuner station commonmode plot adjust lobes help stationwindow impedance finder radiation tunerwindow vna measure notuner budget commonmodewindow pathswindow project app)
status=0
for ((i = 0; i < ${#layers[@]}; i++)); do
  folder=${layers[$i]}
  for ((j = i + 1; j < ${#layers[@]}; j++)); do
    above=${layers[$j]}
    if grep -rnE "#include +\"$above/" "$src/$folder"; then
      echo "src/$folder includes src/$above, a layer above it" >&2
      status=1
    fi
  done
done
# Every folder of src/ has its place in the list.
for dir in "$src"/*/; do
  name=$(basename "$dir")
  # No pipe into grep -q here: under pipefail its early exit could fail the writer.
  [[ " ${layers[*]} " == *" $name "* ]] || { echo "src/$name has no layer" >&2; status=1; }
done
[ $status -eq 0 ] && echo "layers: every include points down"
exit $status
