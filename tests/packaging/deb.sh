#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillowin developers
# SPDX-License-Identifier: MIT
# Builds the Debian package with CPack, checks its control fields and files, unpacks it into a
# scratch root and starts the unpacked program on a private X server until its window shows.
# usage: deb.sh CPACK BUILD_DIR WITH_XVFB
# Exits 77 (skipped) when dpkg-deb or dpkg-shlibdeps are missing.
set -uo pipefail

if [ "${1:-}" = --start ]; then
  # Second stage, run under with-xvfb.sh: deb.sh --start ROOT DEPENDS
  root=$2 depends=$3
  command -v xdotool >/dev/null 2>&1 || { echo "SKIP: xdotool is not installed"; exit 77; }
  log=$(mktemp)
  XDG_DATA_DIRS="$root/usr/share:/usr/share" "$root/usr/bin/quillowin" 2>"$log" &
  pid=$!
  trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; rm -f "$log"' EXIT
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^The Quillowin$' | head -n 1)
  if [ -z "$window" ]; then
    echo "FAIL: the installed program showed no window; it said:"; cat "$log"
    exit 1
  fi
  eval "$(xdotool getwindowgeometry --shell "$window")"
  echo "PASS: the installed program shows its window ($WIDTH x $HEIGHT)"
  [ "$WIDTH" = 185 ] && [ "$HEIGHT" = 251 ] || { echo "FAIL: the window is $WIDTH x $HEIGHT, not 185 x 251"; exit 1; }
  # Qt's plugins are loaded at run time, so shlibdeps cannot see them: each must come from a
  # package the .deb depends on.
  failed=0
  for plugin in $(grep -o '/[^ ]*/qt6/plugins/[^ ]*\.so' "/proc/$pid/maps" | sort -u); do
    owner=$(dpkg-query -S "$plugin" 2>/dev/null | head -n 1 | cut -d: -f1)
    if [ -n "$owner" ] && printf '%s\n' "$depends" | tr ',' '\n' | grep -qE "^ *$owner( |$)"; then
      echo "PASS: plugin $plugin comes from $owner, a dependency"
    else
      echo "FAIL: plugin $plugin comes from '${owner}', which the package does not depend on"
      failed=1
    fi
  done
  exit "$failed"
fi

cpack=$1 build=$2 with_xvfb=$3
for tool in dpkg-deb dpkg-shlibdeps dpkg-query; do
  command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed (Debian packages dpkg and dpkg-dev)"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "PASS: $*"; }

(cd "$work" && "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work/out") >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log"; echo "FAIL: cpack"; exit 1; }
shopt -s nullglob
debs=("$work"/out/*.deb)
[ "${#debs[@]}" -eq 1 ] || { cat "$work/cpack.log"; echo "FAIL: cpack made ${#debs[@]} packages"; exit 1; }
deb=${debs[0]}
echo "dpkg-deb -I $(basename "$deb"):"
dpkg-deb -I "$deb"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quillowin ] && [ "$(field Version)" = 1.0.0 ] && pass "package quillowin 1.0.0" \
  || fail "package '$(field Package)' version '$(field Version)'"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] && pass "architecture $(field Architecture)" \
  || fail "architecture '$(field Architecture)'"
depends=$(field Depends)
for needed in fonts-wine libqt6widgets6 libqt6gui6 libqt6core6 libc6; do
  printf '%s\n' "$depends" | tr ',' '\n' | grep -qE "^ *$needed( |$)" && pass "depends on $needed" \
    || fail "Depends lacks $needed: $depends"
done
# Installable here: every dependency is installed in a version that satisfies it.
while read -r name op version; do
  [ -n "$name" ] || continue
  have=$(dpkg-query -W -f='${Version}' "$name" 2>/dev/null | head -n 1)
  if [ -z "$have" ]; then
    fail "dependency $name is not installed"
  elif [ -n "$op" ] && ! dpkg --compare-versions "$have" "${op#(}" "${version%)}"; then
    fail "dependency $name $op $version: installed $have"
  fi
done < <(printf '%s\n' "$depends" | tr ',' '\n' | sed 's/[()]//g; s/^ *//')
pass "every dependency is satisfied on this system"

root="$work/root"
dpkg-deb -x "$deb" "$root" || { echo "FAIL: dpkg-deb -x"; exit 1; }
id=example.quillowin.Quillowin
expected=(usr/bin/quillowin usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml)
for size in 16 32 48 256; do expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png"); done
for f in "${expected[@]}"; do
  [ -f "$root/$f" ] && pass "installs /$f" || fail "does not install /$f"
done
[ -x "$root/usr/bin/quillowin" ] || fail "/usr/bin/quillowin is not executable"
unexpected=$(cd "$root" && find . -type f | sed 's|^\./||' | grep -vxF -f <(printf '%s\n' "${expected[@]}"))
[ -z "$unexpected" ] && pass "installs nothing else" || fail "installs unexpected files: $unexpected"
if command -v desktop-file-validate >/dev/null 2>&1; then
  out=$(desktop-file-validate "$root/usr/share/applications/$id.desktop" 2>&1)
  [ -z "$out" ] && pass "the installed desktop entry validates" || fail "desktop-file-validate: $out"
fi

"$with_xvfb" "$0" --start "$root" "$depends"
status=$?
if [ "$status" -eq 77 ]; then
  [ "$failures" -eq 0 ] || exit 1
  echo "SKIP: the package checks passed, but the program could not be started (no Xvfb or xdotool)"
  exit 77
fi
[ "$status" -eq 0 ] || fail "the installed program did not start properly"
[ "$failures" -eq 0 ]
