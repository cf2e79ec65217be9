#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillowin developers
# SPDX-License-Identifier: MIT
# Drives the real program on an X server (run it through with-xvfb.sh): the space bar ends it with
# status 0, Tab hands the space bar to the first cover, the link asks xdg-open for the web address,
# and without a display it says so and exits 1.
# usage: desktop_program.sh PATH/TO/quillowin URL   (URL: what the link must ask the desktop to open)
set -uo pipefail
. "$(dirname "$(readlink -f "$0")")/lib.sh"
program=$1 url=$2
need xdotool xdotool
work=$(mktemp -d)
trap 'stop pid; rm -rf "$work"' EXIT

# A stand-in for the desktop's opener: records what it was asked to open.
mkdir "$work/bin"
cat >"$work/bin/xdg-open" <<SH
#!/bin/sh
printf '%s\n' "\$*" >>"$work/opened"
SH
chmod +x "$work/bin/xdg-open"

# start: runs the program, after stopping one that a failed check left running.
start() {
  stop pid
  PATH="$work/bin:$PATH" "$program" 2>"$work/stderr" &
  pid=$!
  window=$(timeout 10 xdotool search --sync --onlyvisible --class quillowin | head -n 1)
  [ -n "$window" ] || { fail "no game window appeared: $(cat "$work/stderr")"; return 1; }
  # No window manager here: give the window the keyboard focus ourselves.
  xdotool windowfocus --sync "$window"
  sleep 0.2
}


if start; then
  xdotool key space
  wait_exit 5; status=$?
  [ "$status" -eq 0 ] && pass "space right after start ends the program with status 0" \
                      || fail "space right after start: status $status"
fi

if start; then
  xdotool key Tab space
  if wait_exit 1; then
    fail "space on the first cover after Tab ended the program"
  else
    xdotool key space # focus is back on the quit button
    wait_exit 5; status=$?
    [ "$status" -eq 0 ] && pass "Tab, space turns a tile; the next space quits" \
                        || fail "space after turning a tile: status $status"
  fi
fi

if start; then
  x=42 y=216 # near the left end of the link, which starts at (36, 210) however long the address
  xdotool mousemove --window "$window" "$x" "$y" click 1
  for _ in $(seq 100); do [ -s "$work/opened" ] && break; sleep 0.05; done
  opened=$(cat "$work/opened" 2>/dev/null)
  [ "$opened" = "$url" ] && pass "the link asks the desktop to open $opened" \
                                                 || fail "the link opened '${opened}'"
  kill -0 "$pid" 2>/dev/null && pass "the game goes on after the link" || fail "the game ended after the link"
  stop pid
fi

check_no_display() {
  local label=$1; shift
  env "$@" "$program" >"$work/out" 2>"$work/err"
  local status=$?
  if [ "$status" -eq 1 ] && [ "$(wc -l <"$work/err")" -eq 1 ] && grep -q "cannot open a display" "$work/err"; then
    pass "$label: exits 1 saying: $(grep "cannot open a display" "$work/err")"
  else
    fail "$label: status $status, said: $(cat "$work/err")"
  fi
}
check_no_display "no DISPLAY" -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
check_no_display "DISPLAY without a server" -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:9999

finish
