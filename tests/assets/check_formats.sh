#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Quillowin developers
# SPDX-License-Identifier: MIT
# Checks the file formats Qt's readers do not expose: icon bit depth and palette, banner palette size.
# Usage: check_formats.sh ASSETS_DIR. Exits 77 (skipped) when icotool or ImageMagick's identify is missing.
assets=$1
for tool in icotool /usr/bin/identify; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool not installed (Debian packages icoutils, imagemagick)"
    exit 77
  fi
done

status=0
for ico in "$assets"/symbols/symbol0.ico "$assets"/symbols/symbol1.ico "$assets"/symbols/symbol2.ico \
           "$assets"/symbols/symbol3.ico "$assets"/symbols/symbol4.ico "$assets"/symbols/symbol5.ico \
           "$assets"/symbols/symbol6.ico "$assets"/symbols/symbol7.ico "$assets"/icons/quillowin.ico; do
  expected="--icon --index=1 --width=32 --height=32 --bit-depth=4 --palette-size=16
--icon --index=2 --width=16 --height=16 --bit-depth=4 --palette-size=16"
  actual=$(icotool -l "$ico" 2>&1)
  if [ "$actual" != "$expected" ]; then
    echo "FAIL: $ico holds:"; echo "$actual"; status=1
  fi
done

entries=$(/usr/bin/identify -verbose "$assets/banner.gif" | sed -n 's/^ *Colormap entries: *//p')
if [ "$entries" != 128 ]; then
  echo "FAIL: banner.gif has ${entries:-no} colormap entries, expected 128"; status=1
fi
jpeg=$(/usr/bin/identify -format '%m %w %h' "$assets/background.jpg")
if [ "$jpeg" != "JPEG 191 276" ]; then
  echo "FAIL: background.jpg is '$jpeg'"; status=1
fi
[ $status -eq 0 ] && echo "PASS: icon, banner and background formats"
exit $status
