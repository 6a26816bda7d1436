#!/bin/sh
# Start-up benchmark: the time from starting the program until its main window is mapped,
# and its resident memory, for ZORBIN against a bare Qt Widgets window of the same size
# (empty, and with one line of text), in the same private X server. Usage:
#   bench/startup/run.sh [BUILD_DIR] [RUNS]
# BUILD_DIR defaults to "build", RUNS to 10. ZORBIN_PROGRAM overrides the program measured
# (a command line: the program and its arguments, separated by blanks).
set -eu

# A session bus of its own, as a desktop has one: without it each Qt program would start a
# bus daemon of its own while it starts, which a learner's desktop never does.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-run-session >/dev/null; then
  exec dbus-run-session -- "$0" "$@"
fi

build=${1:-build}
runs=${2:-10}
bin=$build/bin
program=${ZORBIN_PROGRAM:-$bin/zorbin}
bare=$bin/startup_bare_window
timer=$bin/startup_timer
settle_ms=500

for f in ${program%% *} "$bare" "$timer"; do
  [ -x "$f" ] || { echo "missing $f: build the targets zorbin startup_bare_window startup_timer" >&2; exit 2; }
done
command -v Xvfb >/dev/null || { echo "Xvfb is needed (apt-get install xvfb)" >&2; exit 2; }

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT INT TERM

# A private X server; -displayfd tells which display it took.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
DISPLAY=:$(cat "$work/display")
export DISPLAY QT_QPA_PLATFORM=xcb

# Settings without the splash screen, so start-up goes straight to the main window.
mkdir -p "$work/config/ZORBIN"
printf '[Config]\nOptLogo=0\n' >"$work/config/ZORBIN/ZORBIN.ini"
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work"
chmod 700 "$work"

measure() {  # name command... -> appends "ms rss_kb" lines to $work/<name>
  name=$1
  shift
  "$timer" "$settle_ms" "$@" | sed 's/ms=\([0-9.]*\) rss_kb=\([0-9]*\)/\1 \2/' >>"$work/$name"
}
median() {  # column file
  cut -d' ' -f"$1" "$2" | sort -n | awk '{ v[NR] = $1 } END { m = int((NR + 1) / 2); print (NR % 2) ? v[m] : (v[m] + v[m + 1]) / 2 }'
}

# One unmeasured start of each warms the font and file caches.
measure warmup "$bare"
measure warmup "$bare" --text
measure warmup $program
i=0
while [ "$i" -lt "$runs" ]; do
  measure bare "$bare"
  measure text "$bare" --text
  measure zorbin $program
  i=$((i + 1))
done

bare_ms=$(median 1 "$work/bare")
zorbin_ms=$(median 1 "$work/zorbin")
text_ms=$(median 1 "$work/text")
bare_kb=$(median 2 "$work/bare")
text_kb=$(median 2 "$work/text")
zorbin_kb=$(median 2 "$work/zorbin")
echo "runs: $runs each, medians; memory ${settle_ms} ms after the window is mapped"
awk -v bm="$bare_ms" -v tm="$text_ms" -v zm="$zorbin_ms" -v bk="$bare_kb" -v tk="$text_kb" -v zk="$zorbin_kb" 'BEGIN {
  printf "bare window            %8.1f ms  %6.1f MB\n", bm, bk / 1024
  printf "bare window with text  %8.1f ms  %6.1f MB\n", tm, tk / 1024
  printf "zorbin                 %8.1f ms  %6.1f MB\n", zm, zk / 1024
  printf "ratio to bare window            %6.2f  (target at most 1.20)\n", zm / bm
  printf "ratio to bare window with text  %6.2f\n", zm / tm
  printf "zorbin memory %s the 60 MB limit\n", (zk / 1024 < 60) ? "under" : "OVER"
}'
