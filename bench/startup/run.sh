#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up benchmark: how long a program takes from fork until its first window is mapped,
# and its resident memory half a second later, for ZORBIN side by side with two bare Qt
# Widgets windows of the same size (empty, and with one Japanese QLabel) and with the peer
# drill programs that are installed (tuxmath, kbruch, gcompris-qt; each skipped when absent).
# Every program starts once per round in one private Xvfb + openbox session; the order is
# rotated each round. Prints medians and, for each other program, the median of the per-round
# ratios ZORBIN ÷ it. Usage:
#   bench/startup/run.sh [BUILD_DIR] [ROUNDS]
# BUILD_DIR defaults to "build", ROUNDS to 15. ZORBIN_PROGRAM overrides the program measured
# as zorbin (a command line: the program and its arguments, separated by blanks).
set -eu

# A private X server with a window manager and a session bus of its own, as on a desktop:
# without a bus each program would start a bus daemon of its own while it starts.
if [ -z "${ZORBIN_BENCH_X_SESSION:-}" ]; then
  ZORBIN_BENCH_X_SESSION=1 exec "$(dirname "$0")/../x-session.sh" "$0" "$@"
fi

build=${1:-build}
rounds=${2:-15}
bin=$build/bin
zorbin=${ZORBIN_PROGRAM:-$bin/zorbin}
bare=$bin/startup_bare_window
timer=$bin/startup_timer
settle_ms=500

for f in ${zorbin%% *} "$bare" "$timer"; do
  [ -x "$f" ] || { echo "missing $f: build the targets zorbin startup_bare_window startup_timer" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

# One home for every program; ZORBIN's settings have no splash screen, so start-up goes
# straight to the main window. The caches it fills in the warm-up start are kept, as on a
# learner's machine after the first start.
mkdir -p "$work/home/.config/ZORBIN" "$work/run"
printf '[Config]\nOptLogo=0\n' >"$work/home/.config/ZORBIN/ZORBIN.ini"
chmod 700 "$work/run"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache" \
  XDG_DATA_HOME="$work/home/.local/share" XDG_RUNTIME_DIR="$work/run"

# name|command, ZORBIN first; the peers are found on the PATH or in /usr/games.
: >"$work/programs"
add() { printf '%s|%s\n' "$1" "$2" >>"$work/programs"; }
add zorbin "$zorbin"
add "bare window" "$bare"
add "bare window, Japanese QLabel" "$bare --text"
peer() {  # name arguments...
  name=$1
  shift
  path=$(PATH="$PATH:/usr/games" command -v "$name" || true)
  if [ -n "$path" ]; then add "$name" "$path $*"; else echo "($name is not installed: skipped)"; fi
}
peer tuxmath --windowed
peer kbruch
peer gcompris-qt --window
count=$(wc -l <"$work/programs")

measure() {  # line-number -> appends "round ms rss_kb" to $work/<line-number>
  command=$(sed -n "$1p" "$work/programs" | cut -d'|' -f2)
  # shellcheck disable=SC2086 # the command line is split into its words on purpose
  if result=$("$timer" "$settle_ms" $command 2>/dev/null); then
    echo "$result" | sed "s/ms=\([0-9.]*\) rss_kb=\([0-9]*\)/$round \1 \2/" >>"$work/$1"
  fi
}

echo "machine: $(nproc) cores of $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1)," \
  "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
# One unmeasured start of each warms the font and file caches.
round=0
for n in $(seq "$count"); do measure "$n"; done
for n in $(seq "$count"); do : >"$work/$n"; done
round=1
while [ "$round" -le "$rounds" ]; do
  for k in $(seq 0 $((count - 1))); do measure $(((round + k) % count + 1)); done
  round=$((round + 1))
done

echo "$rounds rounds, order rotated each round; medians; memory ${settle_ms} ms after the window is mapped;" \
  "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
for n in $(seq "$count"); do
  name=$(sed -n "${n}p" "$work/programs" | cut -d'|' -f1)
  printf '%s\n' "$name" >"$work/name$n"
done
# Medians of each program, and for each the median of the ratios ZORBIN ÷ it over the rounds
# in which both showed their window.
awk -v count="$count" -v work="$work" '
  function median(list, n,    i, j, t) {
    for (i = 2; i <= n; i++) { t = list[i]; for (j = i - 1; j >= 1 && list[j] > t; j--) list[j + 1] = list[j]; list[j + 1] = t }
    return n == 0 ? -1 : (n % 2 ? list[(n + 1) / 2] : (list[n / 2] + list[n / 2 + 1]) / 2)
  }
  BEGIN {
    for (p = 1; p <= count; p++) {
      getline name[p] < (work "/name" p)
      file = work "/" p
      while ((getline line < file) > 0) { split(line, f, " "); ms[p, f[1]] = f[2]; kb[p, f[1]] = f[3]; rounds[p, ++seen[p]] = f[1] }
    }
    printf "%-30s %10s %10s %12s\n", "program", "start-up", "memory", "zorbin ÷ it"
    for (p = 1; p <= count; p++) {
      if (!seen[p]) { printf "%-30s %10s\n", name[p], "no window"; continue }
      delete t; delete m; delete r; nr = 0
      for (i = 1; i <= seen[p]; i++) {
        k = rounds[p, i]; t[i] = ms[p, k]; m[i] = kb[p, k] / 1024
        if ((1, k) in ms) r[++nr] = ms[1, k] / ms[p, k]
      }
      time[p] = median(t, seen[p]); mem[p] = median(m, seen[p]); ratio[p] = median(r, nr)
      printf "%-30s %7.1f ms %7.1f MB %12.2f\n", name[p], time[p], mem[p], ratio[p]
    }
    for (p = 2; p <= count; p++) {
      if (name[p] == "bare window, Japanese QLabel")
        printf "target: start-up at most 1.20 x the bare window with a Japanese QLabel: %.2f %s\n", ratio[p], ratio[p] <= 1.2 ? "met" : "MISSED"
      if (name[p] == "tuxmath")
        printf "target: faster than tuxmath (ratio under 1.00): %.2f %s\n", ratio[p], ratio[p] < 1.0 ? "met" : "MISSED"
    }
    printf "target: resident memory at most 40 MB: %.1f MB %s\n", mem[1], mem[1] <= 40 ? "met" : "MISSED"
  }'
