#!/bin/bash
# Draws one moment of a stage in all twelve graphics modes, side by side. Needs ImageMagick.
# Usage: tools/mode-sheet.sh [STAGE [STEPS [FILE.png]]]

set -euo pipefail
stage=${1:-75} steps=${2:-120}
root=$(dirname "$0")/..
sheet=${3:-$root/docs/modes.png}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

views=()
for mode in normal cga cgab 16bit 8bit nsx dungeon grass neon shadow winter 1bit; do
  printf '[graphics]\nmode = %s\n' "$mode" >"$scratch/kablumers.ini"
  printf 'stage normal %d\nstep %d\nshot %s\n' "$stage" "$steps" "$scratch/$mode.png" |
    "$root/build/kablumers-drive" --save-dir "$scratch"
  views+=("$scratch/$mode.png[640x480+40+43]")
done
montage "${views[@]}" -filter point -geometry 320x240+2+2 -tile 4x -background black -strip "PNG24:$sheet"
