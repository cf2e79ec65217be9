#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillowin developers
# SPDX-License-Identifier: MIT
# Regenerates every picture from tools/ into a scratch folder and compares it byte for byte with
# the committed one, as assets/README.md promises.
# usage: regenerate.sh SCRATCH ASSETS_DIR ICONS_DIR -- REGENERATE-COMMAND...
# Exits 77 (skipped) when ImageMagick or the DejaVu fonts are missing.
set -uo pipefail
. "$(dirname "$(readlink -f "$0")")/../lib.sh"
scratch=$1 assets=$2 icons=$3
shift 3
[ "${1:-}" = -- ] && shift
need /usr/bin/convert imagemagick
for font in DejaVuSans-Bold.ttf DejaVuSans-Oblique.ttf; do
  [ -f "/usr/share/fonts/truetype/dejavu/$font" ] || skip "$font is not installed (Debian packages fonts-dejavu-core and fonts-dejavu-extra)"
done

rm -rf "$scratch"
"$@" >"$scratch.log" 2>&1 || { cat "$scratch.log"; fail "the regeneration failed"; finish; }

compare() { # compare COMMITTED REGENERATED
  if [ ! -f "$2" ]; then
    fail "$1 was not regenerated"
  elif cmp -s "$1" "$2"; then
    pass "$1 regenerates byte for byte"
  else
    fail "$1 differs from its regeneration $2 ($(cmp "$1" "$2" | head -n 1))"
  fi
}
shopt -s nullglob
committed=("$assets"/symbols/*.ico "$assets"/icons/*.ico "$assets"/background.jpg "$assets"/banner.gif)
[ "${#committed[@]}" -eq 11 ] || fail "expected 11 pictures in $assets, found ${#committed[@]}"
for file in "${committed[@]}"; do
  compare "$file" "$scratch/${file#"$assets"/}"
done
desktop=("$icons"/*.png)
[ "${#desktop[@]}" -eq 4 ] || fail "expected 4 desktop icons in $icons, found ${#desktop[@]}"
for file in "${desktop[@]}"; do
  compare "$file" "$scratch/hicolor/$(basename "$file")"
done
finish
