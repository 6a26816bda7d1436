#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks in a release build and runs every one of them in one go: the core
# (sheet generation, loading the settings), the drill windows, the results log, the learning
# history, and the start-up of the whole program against a bare window.
# Usage: bench/run-all.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZORBIN_BUILD_TESTS=OFF -DZORBIN_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --parallel >/dev/null

export QT_QPA_PLATFORM=offscreen
export XDG_CONFIG_HOME
XDG_CONFIG_HOME=$(mktemp -d)
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT

for program in zorbin_bench drill_bench log_bench history_bench classroom_bench; do
  echo "== $program"
  # The drill windows open on a real X server; the others draw offscreen.
  session=
  [ "$program" = drill_bench ] && session=bench/x-session.sh
  $session "$build/bin/$program" --benchmark_min_time=0.2 2>/dev/null | grep -vE '^(-+|Run on|CPU Caches|  L[123]|Load Average|\*\*\*)' || true
done

echo "== start-up under Xvfb (ratios against a bare window)"
unset QT_QPA_PLATFORM
bench/startup/run.sh "$build" 15
