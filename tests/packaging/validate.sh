#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Quillowin developers
# SPDX-License-Identifier: MIT
# Checks a packaging file with its own validator: the desktop entry, the AppStream metainfo, the
# manual page, or the licensing of the sources (reuse lint on what git would export).
# usage: validate.sh desktop|metainfo|manpage FILE | validate.sh reuse SOURCE_DIR
# Exits 77 (skipped) when the validator is not installed, or for reuse when SOURCE_DIR is not a
# git checkout.
set -u
kind=$1 file=$2
case $kind in
  desktop) tool=desktop-file-validate package=desktop-file-utils ;;
  metainfo) tool=appstreamcli package=appstream ;;
  manpage) tool=man package=man-db ;;
  reuse) tool=reuse package=reuse ;;
  *) echo "usage: $0 desktop|metainfo|manpage FILE | $0 reuse SOURCE_DIR" >&2; exit 2 ;;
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
  manpage)
    # man exits 0 after groff's warnings: any message on stderr fails here. A fixed width and
    # locale make the line breaking, and so the warnings, the same on every terminal.
    err=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$file" 2>&1 >/dev/null)
    status=$?
    echo "man --warnings -l $file (status $status):"
    [ -n "$err" ] && printf '%s\n' "$err"
    [ "$status" -eq 0 ] && [ -z "$err" ]
    ;;
  reuse)
    top=$(git -C "$file" rev-parse --show-toplevel 2>/dev/null)
    if [ -z "$top" ] || [ "$(cd "$top" && pwd -P)" != "$(cd "$file" && pwd -P)" ]; then
      echo "SKIP: $file is not a git checkout"
      exit 77
    fi
    # The tracked files as they are now (committed or not), exported as git archive would ship them.
    tree=$(git -C "$file" stash create 2>/dev/null)
    export=$(mktemp -d)
    trap 'rm -rf "$export"' EXIT
    git -C "$file" archive "${tree:-HEAD}" | tar -x -C "$export" || { echo "FAIL: git archive"; exit 1; }
    echo "reuse lint on git archive ${tree:-HEAD}:"
    (cd "$export" && reuse lint)
    ;;
esac
