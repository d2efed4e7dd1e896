#!/bin/bash
# list.sh OUTPUT SOUND...: writes a line `NAME FILE MILLISECONDS` for each sound file.

set -euo pipefail
export LC_ALL=C
readonly output=$1
shift

for sound in "$@"; do
  file=${sound##*/}
  seconds=$(soxi -D "$sound")
  printf '%s %s %.0f\n' "${file%.*}" "$file" "${seconds}e3"
done >"$output.part"
mv "$output.part" "$output"
