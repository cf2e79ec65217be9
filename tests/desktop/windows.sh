#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillowin developers
# SPDX-License-Identifier: MIT
# The real program's windows under a real window manager (run it through with-xvfb.sh and
# with-wm.sh): the About window has no owner, stays off the taskbar, has its client area at
# (156, 129) and goes behind the game window when that is activated; a forced fullscreen shows
# nothing outside the game's 185 x 251 client area and leaves the space bar quitting.
# usage: windows.sh PATH/TO/quillowin   Leaves the screenshot after the fullscreen request in
# fullscreen-WM.png in the current folder.
set -uo pipefail
. "$(dirname "$(readlink -f "$0")")/../lib.sh"
program=$1
need xdotool xdotool
need xwininfo x11-utils
need wmctrl wmctrl
need convert imagemagick
work=$(mktemp -d)
trap 'stop pid; rm -rf "$work"' EXIT
wm=$(xprop -id "$(xprop -root _NET_SUPPORTING_WM_CHECK | awk '{print $NF}')" _NET_WM_NAME | sed 's/.*= "\(.*\)"/\1/')
echo "window manager: $wm"

# until SECONDS COMMAND...: retries COMMAND until it succeeds or the time is up.
until_true() {
  local i
  for ((i = 0; i < $1 * 20; i++)); do
    "${@:2}" && return 0
    sleep 0.05
  done
  return 1
}
# The client area's top-left and size on the screen: "X Y W H".
client_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                           /^ *Width/ {w=$NF} /^ *Height/ {h=$NF} END {print x, y, w, h}'
}
# Whether window $1 is stacked above window $2 among the managed windows.
stacked_above() {
  local list
  list=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
  local above=-1 below=-1 i=0 id
  for id in $list; do
    [ $((id)) -eq $(($1)) ] && above=$i
    [ $((id)) -eq $(($2)) ] && below=$i
    i=$((i + 1))
  done
  [ "$above" -ge 0 ] && [ "$below" -ge 0 ] && [ "$above" -gt "$below" ]
}
# colours X Y W H: how many different colours the screen shows in that rectangle.
colours() {
  convert "$work/shot.png" -crop "$3x$4+$1+$2" +repage -format %k info:
}

"$program" 2>"$work/stderr" &
pid=$!
game=$(timeout 10 xdotool search --sync --onlyvisible --name '^The Quillowin$' | head -n 1)
[ -n "$game" ] || { fail "no game window appeared"; cat "$work/stderr"; finish; }
until_true 5 xdotool windowactivate --sync "$game" 2>/dev/null

# The About window, opened from its command as a player does.
xdotool mousemove --window "$game" 95 190 click 1
about=$(timeout 10 xdotool search --sync --onlyvisible --name '^About The Quillowin$' | head -n 1)
if [ -z "$about" ]; then
  fail "About... opened no window"
else
  check "the About window has no owner (no WM_TRANSIENT_FOR)" \
    eval '! xprop -id "$about" WM_TRANSIENT_FOR | grep -q "window id"'
  check "the About window asks to stay off the taskbar" \
    eval 'xprop -id "$about" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR'
  if until_true 5 eval '[ "$(client_geometry "$about")" = "156 129 415 301" ]'; then
    pass "the About window's client area is at (156, 129), 415 x 301"
  else
    fail "the About window's client area is at $(client_geometry "$about") (x y w h)"
  fi
  check "the About window opens above the game window" stacked_above "$about" "$game"
  xdotool windowactivate "$game"
  if until_true 5 stacked_above "$game" "$about"; then
    pass "activating the game window raises it above the About window"
  else
    fail "the About window stays above the activated game window: $(xprop -root _NET_CLIENT_LIST_STACKING)"
  fi
  xdotool windowactivate --sync "$about" key Escape
  until_true 5 eval '! xwininfo -id "$about" >/dev/null 2>&1 || ! xwininfo -id "$about" | grep -q IsViewable' ||
    fail "Esc did not close the About window"
fi

# A fullscreen request, which some window managers obey even for a window of fixed size.
until_true 5 xdotool windowactivate --sync "$game" 2>/dev/null
wmctrl -i -r "$game" -b add,fullscreen
if until_true 3 eval '[ "$(client_geometry "$game" | cut -d" " -f3-)" != "185 251" ]'; then
  sleep 0.5 # let the window draw at its new size
  read -r x y w h <<<"$(client_geometry "$game")"
  import -window root "$work/shot.png"
  cp "$work/shot.png" "fullscreen-${wm}.png" 2>/dev/null
  right=$(colours $((x + 185)) "$y" $((w - 185)) "$h")
  below=$(colours "$x" $((y + 251)) 185 $((h - 251)))
  if [ "$right" -eq 1 ] && [ "$below" -eq 1 ]; then
    pass "grown to ${w} x ${h}, the window shows nothing outside its 185 x 251 client area"
  else
    fail "grown to ${w} x ${h}, the window shows $right colours right of the client area, $below below it"
  fi
  # Where the hidden quit button and the first stored picture would be, were they drawn.
  xdotool mousemove --window "$game" 468 328 click 1 mousemove --window "$game" 290 80 click 1
  sleep 0.3
  check "clicks outside the client area do nothing" kill -0 "$pid"
else
  echo "NOTE: $wm keeps the game window at 185 x 251 when asked for fullscreen"
fi
xdotool windowactivate --sync "$game" 2>/dev/null
xdotool key space
wait_exit 5; status=$?
[ "$status" -eq 0 ] && pass "the space bar still ends the program with status 0" || fail "space bar: status $status"
finish
