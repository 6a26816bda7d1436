#!/usr/bin/env bash
# Builds ZORBIN with its tests and runs every test suite. Suites that need a real X server
# or a sound server start their own, so this needs no display.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${ZORBIN_TEST_BUILD_DIR:-build-tests}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORBIN_BUILD_TESTS=ON
cmake --build "$build_dir" --parallel
cd "$build_dir"
ctest --output-on-failure --parallel "$(nproc)" "$@"
