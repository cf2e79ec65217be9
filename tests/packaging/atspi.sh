#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillowin developers
# SPDX-License-Identifier: MIT
# Runs atspi_play.py on the program in a private D-Bus session with its own accessibility bus, on
# the X server of with-xvfb.sh. Web addresses the program opens are written to a file, not opened.
# usage: atspi.sh [--orca] PROGRAM URL   (URL: what the link and the banner must ask to open)
# With --orca, the Orca screen reader listens too, and must have said every announcement.
# Exits 77, which CTest counts as skipped, when the accessibility stack is not installed.
set -euo pipefail
orca=
if [ "${1:-}" = --orca ]; then orca=1; shift; fi
program=$1
export QUILLOWIN_WEB_URL=$2
here=$(dirname "$(readlink -f "$0")")
python=/usr/bin/python3 # Debian's, which has pyatspi
for need in dbus-run-session /usr/libexec/at-spi-bus-launcher /usr/libexec/at-spi2-registryd "$python" ${orca:+orca}; do
  command -v "$need" >/dev/null 2>&1 || { echo "SKIP: $need is not installed (at-spi2-core, dbus, orca)"; exit 77; }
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
export NO_AT_BRIDGE=1 # no GTK module loading into the test's own Python
if [ -n "$orca" ]; then
  # Orca will not start while another Orca of the same user runs, anywhere on the machine: the
  # runs of this test take turns, and a reader someone else runs means a skip, not a failure.
  exec 9>"${TMPDIR:-/tmp}/quillowin-orca-test.lock"
  flock -w 90 9 || { echo "SKIP: another run of this test held Orca for 90 s"; exit 77; }
  if pgrep -u "$(id -u)" -x orca >/dev/null; then
    echo "SKIP: an Orca of this user is running already, and Orca runs once per user"
    exit 77
  fi
  export HOME="$dir/home" XDG_CONFIG_HOME="$dir/config" XDG_DATA_HOME="$dir/data" XDG_CACHE_HOME="$dir/cache"
  mkdir "$HOME"
  # Speech on, but no speech server to reach: Orca writes each utterance to its debug log instead.
  export SPEECHD_ADDRESS="unix_socket:$dir/no-speech-server"
  # A player's pace, so that Orca speaks each announcement before the next (it skips one that a
  # newer one of the same object has overtaken).
  export ORCA_LOG="$dir/orca.log" HEARD="$dir/heard" PACE=0.4
else
  # No screen reader asks Qt to speak to the accessibility bus: it is told to from the start.
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
fi

in_session() {
  local status=0 reader=
  if [ -n "$orca" ]; then
    orca --user-prefs "$dir/prefs" --debug-file "$ORCA_LOG" --enable speech >"$dir/orca.out" 2>&1 &
    reader=$!
  fi
  "$python" "$here/atspi_play.py" "$program" || status=$?
  if [ -n "$reader" ]; then
    kill "$reader" 2>/dev/null || true
    wait "$reader" 2>/dev/null || true # Orca writes the rest of its log as it ends
  fi
  return "$status"
}
export -f in_session
export orca dir python here program
dbus-run-session -- bash -c in_session 2> >(grep --line-buffered -v -e 'Failed to set fd limit' -e 'ctivat.*service' >&2)
[ -n "$orca" ] || exit 0
if grep -q "Another Orca" "$dir/orca.out"; then
  echo "SKIP: an Orca of this user started meanwhile, and Orca runs once per user"
  exit 77
fi

# What Orca said: the About window with its text, then every announcement, in order.
"$python" - "$ORCA_LOG" "$HEARD" <<'CHECK'
import re, sys
# Each entry of the log starts with its time; an utterance may span lines.
entries = re.split(r"\n(?=\d\d:\d\d:\d\d\.\d+ - )", open(sys.argv[1]).read())
said = [m.group(1) for m in (re.match(r"[\d:.]+ - SPEECH OUTPUT: '(.*)'(\{.*\})?\s*$", e, re.S) for e in entries) if m]
heard = open(sys.argv[2]).read().splitlines()
print("Orca said:", *said, sep="\n  ")
failures = []
if not any(s.startswith("About The Quillowin dialog") and "simple matchup game" in s for s in said):
    failures.append("the About window with its description")
position = 0
spoken = [s.rstrip(".") for s in said]  # Orca ends an utterance with a full stop of its own
for message in heard:
    try:
        position = spoken.index(("notification " + message).rstrip("."), position) + 1
    except ValueError:
        failures.append("notification " + message)
for failure in failures:
    print("FAIL: Orca did not say: " + failure)
sys.exit(1 if failures else 0)
CHECK
