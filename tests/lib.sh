# SPDX-FileCopyrightText: 2026 The Quillowin developers
# SPDX-License-Identifier: MIT
# Shared preamble of the test and benchmark scripts (bash): PASS/FAIL/SKIP lines and the private Xvfb.
# Source it with:  . "$(dirname "$(readlink -f "$0")")/lib.sh"   (adjust the path from bench/)
# A script reports each check with pass or fail and ends with finish; skip exits 77, which
# CTest counts as skipped.

failures=0
pass() { echo "PASS: $*"; }
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
skip() { echo "SKIP: $*"; exit 77; }

# check WHAT COMMAND...: runs COMMAND and reports WHAT as passed or failed by its status.
check() {
  local what=$1; shift
  if "$@"; then pass "$what"; else fail "$what"; fi
}

# wait_exit SECONDS: waits for the process $pid to end and returns its status, or 124 if it is
# still running after SECONDS. Once it has ended, pid is cleared.
wait_exit() {
  local i status=0
  for ((i = 0; i < $1 * 20; i++)); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid" || status=$?
      pid=
      return "$status"
    fi
    sleep 0.05
  done
  return 124
}

# stop VARIABLE: ends the process whose id VARIABLE holds, if any, and clears VARIABLE. Scripts
# stop the program ("stop pid") before starting it again and as they end, so that a run a failed
# check left behind cannot outlive them.
stop() {
  local -n process=$1
  [ -n "${process:-}" ] || return 0
  kill "$process" 2>/dev/null || true
  wait "$process" 2>/dev/null || true # not a child if it forked itself away (dbus-daemon --fork)
  process=
  return 0
}

# need TOOL PACKAGE: skips the script unless TOOL can be run.
need() { command -v "$1" >/dev/null 2>&1 || skip "$1 is not installed (Debian package $2)"; }

# finish: ends the script, with status 1 if any check failed.
finish() {
  if [ "$failures" -eq 0 ]; then exit 0; fi
  echo "$failures check(s) failed"
  exit 1
}

# start_xvfb DIR: starts a private Xvfb (no window manager) keeping its files in DIR, and points
# DISPLAY, QT_QPA_PLATFORM and XDG_RUNTIME_DIR at it. Sets xvfb_pid; stop it with stop xvfb_pid.
# Returns 1, with the server's log on stderr, when it does not start. DIR should be private (mktemp -d).
start_xvfb() {
  local dir=$1 i
  # -displayfd picks a free display number and reports it once the server accepts connections.
  Xvfb -displayfd 3 -screen 0 "${QUILLOWIN_XVFB_SCREEN:-800x600x24}" -nolisten tcp -noreset \
    3>"$dir/display" 2>"$dir/xvfb.log" &
  xvfb_pid=$!
  for ((i = 0; i < 200; i++)); do
    [ -s "$dir/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.05
  done
  if [ ! -s "$dir/display" ]; then
    echo "Xvfb did not start:" >&2
    cat "$dir/xvfb.log" >&2
    stop xvfb_pid
    return 1
  fi
  export DISPLAY=":$(cat "$dir/display")"
  export QT_QPA_PLATFORM=xcb
  export XDG_RUNTIME_DIR=$dir
  unset WAYLAND_DISPLAY
}
