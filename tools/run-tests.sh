#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds ZORBIN with its tests and runs every test suite. Suites that need a real X server
# or a sound server start their own, so this needs no display.
#
# The build is the one CI makes: each library as one compilation unit, warnings in the
# program's own code as errors. Most suites wait on their own X server, sound server or
# database rather than compute, so they run side by side in four times as many processes as
# there are cores, eight at least and 24 at most.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${ZORBIN_TEST_BUILD_DIR:-build-tests}
# The benchmarks are no tests: bench/run-all.sh builds and runs them.
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORBIN_BUILD_TESTS=ON \
  -DZORBIN_BUILD_BENCH=OFF -DCMAKE_UNITY_BUILD=ON -DZORBIN_WERROR=ON
cmake --build "$build_dir" --parallel
cores=$(nproc)
jobs=$((cores * 4))
jobs=$((jobs < 8 ? 8 : jobs > 24 ? 24 : jobs))
cd "$build_dir"
ctest --output-on-failure --parallel "$jobs" "$@"
