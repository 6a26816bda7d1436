#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command inside a private X server with a window manager and a session bus of its
# own, as on a desktop (Xvfb + openbox + dbus-run-session), and ends them afterwards:
#   bench/x-session.sh COMMAND [ARGS...]
# The command's exit status is the script's. Needs xvfb, openbox, x11-utils and dbus.
set -eu

if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-run-session >/dev/null; then
  exec dbus-run-session -- "$0" "$@"
fi
for tool in Xvfb openbox xprop; do
  command -v "$tool" >/dev/null || { echo "$tool is needed (apt-get install xvfb openbox x11-utils)" >&2; exit 2; }
done

work=$(mktemp -d)
xvfb_pid=
openbox_pid=
cleanup() {
  [ -n "$openbox_pid" ] && kill "$openbox_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT INT TERM

# -displayfd tells which display the server took.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
DISPLAY=:$(cat "$work/display")
export DISPLAY
openbox --sm-disable >/dev/null 2>&1 &
openbox_pid=$!
for _ in $(seq 100); do
  # ready once it has said the screen's free area, after its theme (see tests/support/XSession.cpp)
  xprop -root _NET_WORKAREA 2>/dev/null | grep -q 'CARDINAL) =' && break
  sleep 0.05
done
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

status=0
"$@" || status=$?
exit "$status"
