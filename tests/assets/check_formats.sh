#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillowin developers
# SPDX-License-Identifier: MIT
# Checks the file formats Qt's readers do not expose: icon bit depth and palette, banner palette size.
# Usage: check_formats.sh ASSETS_DIR. Exits 77 (skipped) when icotool or ImageMagick's identify is missing.
set -uo pipefail
. "$(dirname "$(readlink -f "$0")")/../lib.sh"
assets=$1
need icotool icoutils
need /usr/bin/identify imagemagick

for ico in "$assets"/symbols/symbol0.ico "$assets"/symbols/symbol1.ico "$assets"/symbols/symbol2.ico \
           "$assets"/symbols/symbol3.ico "$assets"/symbols/symbol4.ico "$assets"/symbols/symbol5.ico \
           "$assets"/symbols/symbol6.ico "$assets"/symbols/symbol7.ico "$assets"/icons/quillowin.ico; do
  expected="--icon --index=1 --width=32 --height=32 --bit-depth=4 --palette-size=16
--icon --index=2 --width=16 --height=16 --bit-depth=4 --palette-size=16"
  actual=$(icotool -l "$ico" 2>&1)
  if [ "$actual" = "$expected" ]; then
    pass "$(basename "$ico"): 32 and 16 pixels, 4 bits, 16 colours"
  else
    fail "$ico holds:"; echo "$actual"
  fi
done

entries=$(/usr/bin/identify -verbose "$assets/banner.gif" | sed -n 's/^ *Colormap entries: *//p')
[ "$entries" = 128 ] && pass "banner.gif has 128 colormap entries" \
  || fail "banner.gif has ${entries:-no} colormap entries, expected 128"
jpeg=$(/usr/bin/identify -format '%m %w %h' "$assets/background.jpg")
[ "$jpeg" = "JPEG 191 276" ] && pass "background.jpg is a 191 x 276 JPEG" || fail "background.jpg is '$jpeg'"
finish
