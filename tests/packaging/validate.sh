#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Quillowin developers
# SPDX-License-Identifier: MIT
# Checks the desktop entry or the AppStream metainfo with the desktop's own validators.
# usage: validate.sh desktop FILE | validate.sh metainfo FILE
# Exits 77 (skipped) when the validator is not installed.
set -u
kind=$1 file=$2
case $kind in
  desktop) tool=desktop-file-validate package=desktop-file-utils ;;
  metainfo) tool=appstreamcli package=appstream ;;
  *) echo "usage: $0 desktop|metainfo FILE" >&2; exit 2 ;;
esac
if ! command -v "$tool" >/dev/null 2>&1; then
  echo "SKIP: $tool is not installed (Debian package $package)"
  exit 77
fi
case $kind in
  desktop)
    # desktop-file-validate exits 0 after mere warnings and hints: any message at all fails here.
    out=$(desktop-file-validate "$file" 2>&1)
    status=$?
    echo "desktop-file-validate $file (status $status):"
    [ -n "$out" ] && printf '%s\n' "$out"
    [ "$status" -eq 0 ] && [ -z "$out" ]
    ;;
  metainfo)
    # Warnings and errors fail; infos (such as the .example domain) do not.
    appstreamcli validate --no-net --no-color "$file"
    ;;
esac
