#!/usr/bin/env bash
# The program outside a desktop: --help and --version without a display, an
# unknown option, no display at all and a display that cannot be reached.
# Each case checks the exit status, stdout and stderr. Usage:
# outside_desktop.sh PROGRAM
set -uo pipefail

program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# A display number no X server listens on.
unused=999
while [ -e "/tmp/.X11-unix/X$unused" ] || [ -e "/tmp/.X$unused-lock" ]; do
  unused=$((unused - 1))
done

# check NAME STATUS STDOUT_PATTERN STDERR_PATTERN -- ENV_AND_ARGS...
# Patterns are extended regular expressions for the whole output without its
# last line break; "" means empty.
check() {
  local name=$1 status=$2 out_pattern=$3 err_pattern=$4
  shift 5
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" >"$work/out" 2>"$work/err" </dev/null
  local got=$?
  local out err
  out=$(cat "$work/out")
  err=$(cat "$work/err")
  local problems=()
  [ "$got" -eq "$status" ] || problems+=("exit status $got, not $status")
  if [ -z "$out_pattern" ]; then
    [ -z "$out" ] || problems+=("stdout is not empty")
  else
    [[ $out =~ ^${out_pattern}$ ]] || problems+=("stdout does not match $out_pattern")
  fi
  if [ -z "$err_pattern" ]; then
    [ -z "$err" ] || problems+=("stderr is not empty")
  else
    [[ $err =~ ^${err_pattern}$ ]] || problems+=("stderr does not match $err_pattern")
  fi
  if [ ${#problems[@]} -eq 0 ]; then
    echo "ok: $name"
  else
    failures=$((failures + 1))
    echo "FAIL: $name"
    printf '  %s\n' "${problems[@]}"
    echo "  stdout: $out"
    echo "  stderr: $err"
  fi
}

nl=$'\n'
usage="Usage: [^$nl]*varnolt \\[options\\]$nl.*-h, --help.*-v, --version[^$nl]*"
no_display='varnolt: no display to open the window on'

check "--help" 0 "$usage" "" -- "$program" --help
check "-h" 0 "$usage" "" -- "$program" -h
check "--version" 0 'varnolt [0-9]+\.[0-9]+\.[0-9]+' "" -- "$program" --version
check "-v beside a Qt option" 0 'varnolt [0-9]+\.[0-9]+\.[0-9]+' "" -- \
  "$program" -platform xcb -v
check "unknown option" 2 "" "varnolt: Unknown option 'frobnicate'\.$nl$usage" -- \
  "$program" --frobnicate
check "an argument" 2 "" "varnolt: Unexpected argument 'JN56TR'\.$nl$usage" -- "$program" JN56TR
check "no display" 1 "" "$no_display \(DISPLAY is not set\)" -- "$program"
check "no Wayland display" 1 "" "$no_display \(WAYLAND_DISPLAY is not set\)" -- \
  QT_QPA_PLATFORM=wayland "$program"
check "a display nobody listens on" 1 "" \
  "$no_display \(could not connect to display :$unused\)" -- DISPLAY=":$unused" "$program"
check "-display nobody listens on" 1 "" \
  "$no_display \(could not connect to display :$unused\)" -- "$program" -display ":$unused"
# Qt's own options reach Qt: offscreen needs no display, so the window opens
# and runs until timeout ends it.
check "-platform offscreen" 124 "" ".*" -- timeout 2 "$program" -platform offscreen

[ "$failures" -eq 0 ] || { echo "$failures case(s) failed"; exit 1; }
