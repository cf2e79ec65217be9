#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillowin developers
# SPDX-License-Identifier: MIT
# The real program and Wayland (run it through with-xvfb.sh): natively on Weston (its X11 back end,
# which takes xdotool's input) it maps, draws, quits on the space bar and renders at 2x on a
# scaled output; with X11 there too it prefers X11; without Qt's Wayland plugin it names the fix.
# usage: wayland.sh PATH/TO/quillowin   (the X screen must hold 1000 x 800: QUILLOWIN_XVFB_SCREEN)
set -uo pipefail
. "$(dirname "$(readlink -f "$0")")/../lib.sh"
program=$1
need weston weston
need xdotool xdotool
need convert imagemagick
qtplugins=$(dirname "$(find /usr/lib /usr/lib64 -path '*qt6/plugins/platforms/libqxcb.so' 2>/dev/null | head -n 1)")
ls "$qtplugins"/libqwayland-*.so >/dev/null 2>&1 || skip "Qt's Wayland platform plugin is not installed (qt6-wayland)"
work=$(mktemp -d)
chmod 700 "$work"
trap 'stop pid; stop weston; rm -rf "$work"' EXIT
xdisplay=$DISPLAY
declare -a width

# start_weston SCALE: a Weston of its own with a 500 x 400 desktop, which its X11 back end draws
# into a window SCALE times that size on the X server. (Its output is all on screen, wherever
# the shell places the game window.)
start_weston() {
  stop weston
  rm -rf "$work/run"; mkdir -m 700 "$work/run"
  XDG_RUNTIME_DIR=$work/run weston --backend=x11-backend.so --use-pixman --idle-time=0 --width=500 --height=400 \
    --scale="$1" --socket=wayland-test >"$work/weston.log" 2>&1 &
  weston=$!
  local i
  for ((i = 0; i < 100; i++)); do [ -S "$work/run/wayland-test" ] && break; sleep 0.05; done
  [ -S "$work/run/wayland-test" ] || { cat "$work/weston.log"; return 1; }
  sleep 0.5 # its shell draws the desktop
}
# run_program ENV...: starts the program on the Wayland display, logging its protocol traffic
# (after stopping one that a failed check left running).
run_program() {
  stop pid
  env -u QT_QPA_PLATFORM "$@" XDG_RUNTIME_DIR="$work/run" WAYLAND_DISPLAY=wayland-test WAYLAND_DEBUG=1 \
    "$program" 2>"$work/program.log" &
  pid=$!
}
until_logged() {
  local i
  for ((i = 0; i < 100; i++)); do grep -q "$1" "$work/program.log" && return 0; sleep 0.05; done
  return 1
}
# green_pixels: how many pixels of the command panel's green the X server shows.
green_pixels() {
  import -window root "$work/shot.png"
  convert "$work/shot.png" -fuzz 2% -fill black +opaque "rgb(192,255,192)" -fill white -opaque "rgb(192,255,192)" \
    -format '%[fx:round(mean*w*h)]' info:
}

for scale in 1 2; do
  start_weston "$scale" || { fail "Weston did not start"; continue; }
  run_program -u DISPLAY
  if until_logged 'set_title("The Quillowin")' && until_logged 'xdg_surface@[0-9]*\.ack_configure'; then
    pass "at scale $scale the game window maps natively on Wayland"
  else
    fail "at scale $scale no native game window: $(tail -n 5 "$work/program.log")"
  fi
  # The panel is 161 x 73 with a 6-pixel border, less its three labels: about 6000 pixels at 1x.
  for ((i = 0; i < 50; i++)); do
    green=$(green_pixels)
    [ "$green" -gt $((4000 * scale * scale)) ] && [ "$green" -lt $((9000 * scale * scale)) ] && break
    sleep 0.1
  done
  cp "$work/shot.png" "weston-${scale}x.png" 2>/dev/null
  if [ "$green" -gt $((4000 * scale * scale)) ] && [ "$green" -lt $((9000 * scale * scale)) ]; then
    pass "at scale $scale the command panel is drawn ($green pixels)"
  else
    fail "at scale $scale the command panel shows $green pixels"
  fi
  # The window's buffer, the widest the program made: at 2x it must be twice as wide, drawn by
  # the program at that resolution rather than enlarged by the compositor.
  width[$scale]=$(sed -n 's/.*create_buffer(new id wl_buffer@[0-9]*, [0-9]*, \([0-9]*\),.*/\1/p' "$work/program.log" | sort -n | tail -n 1)
  if [ "$scale" -eq 2 ]; then
    if grep -q 'set_buffer_scale(2)' "$work/program.log" && [ "${width[2]:-0}" -eq $((2 * ${width[1]:-0})) ]; then
      pass "at scale 2 the game draws its own buffer at twice the size (${width[2]} pixels wide)"
    else
      fail "at scale 2 the buffer is ${width[2]:-none} pixels wide, at 1 ${width[1]:-none}"
    fi
  fi
  # Weston gives the new window the keyboard; the pointer over Weston's window gives it the keys.
  xdotool mousemove 5 5 key space
  wait_exit 5; status=$?
  [ "$status" -eq 0 ] && pass "at scale $scale the space bar ends it with status 0" \
                      || fail "at scale $scale the space bar: status $status"
done

# With X11 as well (XWayland), the game opens there.
run_program DISPLAY="$xdisplay"
if timeout 10 xdotool search --sync --onlyvisible --name '^The Quillowin$' >/dev/null; then
  pass "with both displays the game prefers X11"
else
  fail "with both displays no X11 window appeared"
fi
check "with both displays it speaks no Wayland" eval '! grep -q set_title "$work/program.log"'
stop pid

# Without Qt's Wayland plugin: a copy of the program whose qt.conf points at plugins without it.
mkdir -p "$work/nowayland/bin" "$work/nowayland/plugins/platforms"
cp "$program" "$work/nowayland/bin/"
for entry in "$qtplugins"/../*; do
  [ "$(basename "$entry")" = platforms ] || ln -s "$(readlink -f "$entry")" "$work/nowayland/plugins/"
done
for plugin in "$qtplugins"/*.so; do
  case $(basename "$plugin") in libqwayland-*) ;; *) ln -s "$plugin" "$work/nowayland/plugins/platforms/" ;; esac
done
printf '[Paths]\nPlugins=%s\n' "$work/nowayland/plugins" >"$work/nowayland/bin/qt.conf"
env -u DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work/run" WAYLAND_DISPLAY=wayland-test \
  "$work/nowayland/bin/quillowin" >/dev/null 2>"$work/err"
status=$?
said=$(cat "$work/err")
if [ "$status" -eq 1 ] && grep -q 'quillowin: .*Wayland.*qt6-wayland.*X11' "$work/err" \
   && grep -q 'Could not find the Qt platform plugin "wayland"' "$work/err" && ! grep -q 'cannot open a display' "$work/err"; then
  pass "without the Wayland plugin it exits 1 naming the fix: $(grep '^quillowin:' "$work/err")"
else
  fail "without the Wayland plugin: status $status, said: $said"
fi
finish
