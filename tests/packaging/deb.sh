#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillowin developers
# SPDX-License-Identifier: MIT
# Builds the Debian package with CPack and checks it: its control fields, files and changelog, then
# starts the program from the unpacked desktop entry on a private X server; or runs lintian on it.
# usage: deb.sh package|lintian CPACK BUILD_DIR EXPECTED [WITH_XVFB]
#   EXPECTED is the shell file CMake writes with the project's own values (name, version, id, ...).
# Exits 77 (skipped) when the Debian tools a check needs are missing.
set -uo pipefail
. "$(dirname "$(readlink -f "$0")")/../lib.sh"

# has LIST NAME: whether the comma-separated package relation LIST names the package NAME.
has() { printf '%s\n' "$1" | tr ',|' '\n\n' | grep -qE "^ *$2( |$)"; }

if [ "${1:-}" = --start ]; then
  # Second stage, run under with-xvfb.sh: deb.sh --start ROOT DESKTOP_ENTRY PROGRAM DEPENDS
  root=$2 entry=$3 program=$4 depends=$5
  need xdotool xdotool
  # Started as a desktop starts it: the entry's Exec line, found on a PATH that holds the unpacked
  # package's directories first, as a Debian session's PATH holds /usr/games.
  read -r -a command < <(sed -n 's/^Exec=//p' "$entry" | head -n 1 | sed 's/ *%[a-zA-Z]//g')
  [ "${#command[@]}" -gt 0 ] || { fail "the desktop entry has no Exec line"; finish; }
  log=$(mktemp)
  PATH="$root/usr/games:$root/usr/bin:$PATH" XDG_DATA_DIRS="$root/usr/share:/usr/share" \
    "${command[@]}" 2>"$log" &
  pid=$!
  trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; rm -f "$log"' EXIT
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^The Quillowin$' | head -n 1)
  if [ -z "$window" ]; then
    fail "Exec=${command[*]} showed no window; it said:"; cat "$log"
    finish
  fi
  started=$(readlink "/proc/$pid/exe")
  [ "$started" = "$program" ] && pass "Exec=${command[*]} starts the unpacked $program" \
    || fail "Exec=${command[*]} started $started, not $program"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  [ "$WIDTH" = 185 ] && [ "$HEIGHT" = 251 ] && pass "it shows its window, 185 x 251" \
    || fail "its window is $WIDTH x $HEIGHT, not 185 x 251"
  # Qt's plugins are loaded at run time, so shlibdeps cannot see them: each must come from a
  # package the .deb depends on. The platform plugin at least is always loaded.
  plugins=$(grep -o '/[^ ]*/qt6/plugins/[^ ]*\.so' "/proc/$pid/maps" | sort -u)
  [ -n "$plugins" ] || fail "no Qt plugin is loaded"
  for plugin in $plugins; do
    owner=$(dpkg-query -S "$plugin" 2>/dev/null | head -n 1 | cut -d: -f1)
    if [ -n "$owner" ] && has "$depends" "$owner"; then
      pass "plugin $plugin comes from $owner, a dependency"
    else
      fail "plugin $plugin comes from '${owner}', which the package does not depend on"
    fi
  done
  finish
fi

mode=$1 cpack=$2 build=$3 expected=$4 with_xvfb=${5:-}
# name, version, app_id, gamesdir (under /usr) and icon_sizes.
. "$expected"
for tool in dpkg-deb dpkg-shlibdeps dpkg-query; do need "$tool" "dpkg and dpkg-dev"; done
[ "$mode" = lintian ] && need lintian lintian
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$work" && "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work/out") >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log"; fail "cpack"; finish; }
shopt -s nullglob
debs=("$work"/out/*.deb)
[ "${#debs[@]}" -eq 1 ] || { cat "$work/cpack.log"; fail "cpack made ${#debs[@]} packages"; finish; }
deb=${debs[0]}

if [ "$mode" = lintian ]; then
  # Errors and warnings fail; info and pedantic tags are shown but pass.
  echo "lintian --fail-on error,warning --display-info --pedantic $(basename "$deb"):"
  lintian --fail-on error,warning --display-info --pedantic "$deb" 2>&1 | grep -v '^running with root privileges'
  check "lintian reports no error and no warning" test "${PIPESTATUS[0]}" -eq 0
  finish
fi

echo "dpkg-deb -I $(basename "$deb"):"
dpkg-deb -I "$deb"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = "$name" ] && [ "$(field Version)" = "$version" ] && pass "package $name $version" \
  || fail "package '$(field Package)' version '$(field Version)', not $name $version"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] && pass "architecture $(field Architecture)" \
  || fail "architecture '$(field Architecture)'"
depends=$(field Depends)
for needed in fonts-wine libqt6widgets6 libqt6gui6 libqt6core6 libc6; do
  has "$depends" "$needed" && pass "depends on $needed" || fail "Depends lacks $needed: $depends"
done
has "$(field Recommends)" qt6-wayland && pass "recommends qt6-wayland" \
  || fail "Recommends lacks qt6-wayland: '$(field Recommends)'"
# Installable here: every dependency is installed in a version that satisfies it.
before=$failures
while read -r dep op ver; do
  [ -n "$dep" ] || continue
  have=$(dpkg-query -W -f='${Version}' "$dep" 2>/dev/null | head -n 1)
  if [ -z "$have" ]; then
    fail "dependency $dep is not installed"
  elif [ -n "$op" ] && ! dpkg --compare-versions "$have" "$op" "$ver"; then
    fail "dependency $dep $op $ver: installed $have"
  fi
done < <(printf '%s\n' "$depends" | tr ',' '\n' | sed 's/[()]//g; s/^ *//')
[ "$failures" -eq "$before" ] && pass "every dependency is satisfied on this system"

root="$work/root"
dpkg-deb -x "$deb" "$root" || { fail "dpkg-deb -x"; finish; }
program=usr/$gamesdir/$name
entry=usr/share/applications/$app_id.desktop
doc=usr/share/doc/$name
files=("$program" "$entry" "usr/share/metainfo/$app_id.metainfo.xml" "usr/share/man/man6/$name.6.gz"
       "$doc/copyright" "$doc/changelog.gz")
for size in $icon_sizes; do files+=("usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"); done
for f in "${files[@]}"; do
  [ -f "$root/$f" ] && pass "installs /$f" || fail "does not install /$f"
done
[ -x "$root/$program" ] || fail "/$program is not executable"
unexpected=$(cd "$root" && find . -type f | sed 's|^\./||' | grep -vxF -f <(printf '%s\n' "${files[@]}"))
[ -z "$unexpected" ] && pass "installs nothing else" || fail "installs unexpected files: $unexpected"

# The changelog's latest entry is this version: a new version needs its entry.
zcat "$root/$doc/changelog.gz" >"$work/changelog" 2>/dev/null
logged=$(dpkg-parsechangelog -l "$work/changelog" -S Version 2>&1)
[ "$logged" = "$version" ] && pass "the changelog's latest entry is $version" \
  || fail "the changelog's latest entry is '$logged', not $version"
head -n 1 "$root/$doc/copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  && pass "the copyright file is machine-readable (DEP-5)" || fail "the copyright file has no DEP-5 Format line"
if command -v desktop-file-validate >/dev/null 2>&1; then
  out=$(desktop-file-validate "$root/$entry" 2>&1)
  [ -z "$out" ] && pass "the installed desktop entry validates" || fail "desktop-file-validate: $out"
fi

[ -n "$with_xvfb" ] || finish
"$with_xvfb" "$0" --start "$root" "$root/$entry" "$root/$program" "$depends"
status=$?
if [ "$status" -eq 77 ]; then
  [ "$failures" -eq 0 ] || finish
  skip "the package checks passed, but the program could not be started (no Xvfb or xdotool)"
fi
[ "$status" -eq 0 ] || fail "the program started from the package did not pass its checks"
finish
