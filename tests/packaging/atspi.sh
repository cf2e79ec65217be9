#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillowin developers
# SPDX-License-Identifier: MIT
# Runs atspi_play.py on the program in a private D-Bus session with its own accessibility bus, on
# the X server of with-xvfb.sh. Web addresses the program opens are written to a file, not opened.
# usage: atspi.sh PROGRAM URL   (URL: what the link and the banner must ask to open)
# Exits 77, which CTest counts as skipped, when the accessibility stack is not installed.
set -euo pipefail
program=$1
export QUILLOWIN_WEB_URL=$2
here=$(dirname "$(readlink -f "$0")")
python=/usr/bin/python3 # Debian's, which has pyatspi
for need in dbus-run-session /usr/libexec/at-spi-bus-launcher /usr/libexec/at-spi2-registryd "$python"; do
  command -v "$need" >/dev/null 2>&1 || { echo "SKIP: $need is not installed (at-spi2-core, dbus)"; exit 77; }
done
"$python" -c 'import pyatspi' 2>/dev/null || { echo "SKIP: pyatspi is not installed (python3-pyatspi)"; exit 77; }

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir "$dir/bin"
cat >"$dir/bin/xdg-open" <<'SCRIPT'
#!/bin/sh
printf '%s\n' "$*" >>"$OPENED"
SCRIPT
chmod +x "$dir/bin/xdg-open"
export OPENED="$dir/opened" PATH="$dir/bin:$PATH"
# Qt speaks to the accessibility bus from the start, without waiting to be asked by a reader.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export NO_AT_BRIDGE=1 # no GTK module loading into the test's own Python
exec dbus-run-session -- "$python" "$here/atspi_play.py" "$program" \
  2> >(grep -v -e 'Failed to set fd limit' -e 'ctivat.*service' >&2)
