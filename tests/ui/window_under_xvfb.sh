#!/usr/bin/env bash
# Starts the program in its own Xvfb, checks its window and closes it the way
# a user would. Usage: window_under_xvfb.sh PROGRAM CLOSE_WINDOW_HELPER
set -uo pipefail

program=$1
close_window=$2

for tool in Xvfb xdotool xwininfo; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (tools/setup installs it)"; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Xvfb picks a free display number itself and writes it to fd 3.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  grep -q . "$work/display" 2>/dev/null && break
  sleep 0.05
done
display=$(head -n1 "$work/display")
[ -n "$display" ] || { cat "$work/xvfb.log"; fail "Xvfb did not start"; }
export DISPLAY=":$display"

"$program" >"$work/program.log" 2>&1 &
app_pid=$!

window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Varnolt$' | head -n1)
[ -n "$window" ] || { cat "$work/program.log"; fail "no window named Varnolt appeared"; }

info=$(xwininfo -id "$window")
width=$(sed -n 's/^ *Width: *//p' <<<"$info")
height=$(sed -n 's/^ *Height: *//p' <<<"$info")
[ "$width" = 625 ] && [ "$height" = 116 ] || fail "client area is ${width}x${height}, not 625x116"

"$close_window" "$window" || fail "could not send the close request"
for _ in $(seq 100); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.05
done
kill -0 "$app_pid" 2>/dev/null && fail "the program did not end after its window was closed"
wait "$app_pid"
status=$?
app_pid=
[ "$status" -eq 0 ] || { cat "$work/program.log"; fail "exit code $status"; }
echo "window Varnolt, client area ${width}x${height}, closed with exit code 0"
