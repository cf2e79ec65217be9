#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillowin developers
# SPDX-License-Identifier: MIT
# Runs a command against a private Xvfb server of its own (no window manager), on the xcb platform,
# with a private session bus, as a desktop session has.
# usage: with-xvfb.sh COMMAND ARGS...   Exits with the command's status; 77, which CTest counts as
# skipped, when Xvfb or dbus-daemon is not installed.
set -euo pipefail
. "$(dirname "$(readlink -f "$0")")/lib.sh"
need Xvfb xvfb
need dbus-daemon dbus-daemon
dir=$(mktemp -d)
bus_pid=
trap 'stop bus_pid; stop xvfb_pid; rm -rf "$dir"' EXIT
start_xvfb "$dir" || exit 1
# Without a session bus, every program that starts its accessibility bridge has libdbus fork
# dbus-launch from its D-Bus thread while the start-up threads allocate; under GCC 12's
# AddressSanitizer the forked child can then wait forever on a lock of the allocator's.
{ read -r bus_address && read -r bus_pid; } < <(dbus-daemon --session --fork --print-address=1 --print-pid=1 2>"$dir/bus.log") ||
  { echo "dbus-daemon did not start:" >&2; cat "$dir/bus.log" >&2; exit 1; }
export DBUS_SESSION_BUS_ADDRESS=$bus_address
"$@"
