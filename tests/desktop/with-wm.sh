#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillowin developers
# SPDX-License-Identifier: MIT
# Runs a command under a real window manager on the X server in DISPLAY (use it inside with-xvfb.sh).
# usage: with-wm.sh WM COMMAND...   (WM: xfwm4 or openbox). Exits 77, which CTest counts as skipped,
# when the window manager or xprop is not installed.
set -euo pipefail
. "$(dirname "$(readlink -f "$0")")/../lib.sh"
wm=$1; shift
need "$wm" "$wm"
need xprop x11-utils
[ -n "${DISPLAY:-}" ] || { echo "with-wm.sh: DISPLAY is not set (run it inside with-xvfb.sh)" >&2; exit 1; }
log=$(mktemp)
case "$wm" in
  xfwm4)
    # No compositor, no session, its own defaults: the same frame on every machine. xfwm4 reads
    # its settings through xfconf, which needs a session bus, and stops without one: it uses the
    # private bus of with-xvfb.sh.
    [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || { echo "with-wm.sh: xfwm4 needs a session bus (run it inside with-xvfb.sh)" >&2; exit 1; }
    xfwm4 --compositor=off --sm-client-disable >"$log" 2>&1 &
    ;;
  openbox) openbox --sm-disable --config-file /dev/null >"$log" 2>&1 & ;;
  *) echo "with-wm.sh: unknown window manager $wm" >&2; exit 2 ;;
esac
wmpid=$!
trap 'kill "$wmpid" 2>/dev/null; wait "$wmpid" 2>/dev/null; rm -f "$log"' EXIT
# The window manager is ready once it has named its check window on the root window.
for _ in $(seq 200); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  kill -0 "$wmpid" 2>/dev/null || { cat "$log"; exit 1; }
  sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || { echo "$wm did not start"; cat "$log"; exit 1; }
"$@"
