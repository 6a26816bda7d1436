#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Rehearses CI on a truly fresh Debian 12. It makes a minimal Debian 12 from this machine's
# own package source (tools/debian-base.sh: the base system is kept in /var/tmp, and every
# rehearsal starts from a new copy of it), installs there only what a new build machine has
# before anything else (compilers, cmake, git, python3, GoogleTest, Google Benchmark and the
# C++ tools), mounts /proc, /sys, /dev, /dev/pts, /dev/shm and a tmpfs /run as a booted
# machine has them, makes a clean clone of the repository inside, and runs `.ci/run` there
# as root, with no display, no terminal and a plain environment, in a process namespace of
# its own, timing the installation, the build and the tests. The packages CI installs are
# installed first, with the network; `.ci/run` then runs in a network namespace of its own
# (loopback only), as a CI machine that runs nothing else: the X servers of this machine's
# own work (abstract sockets are per network namespace) never meet the rehearsal's.
#
#   tools/rehearse-ci.sh [--ref REF] [--cores N] [--keep] [--new-base]
#
# --ref     the commit to clone (default: main)
# --cores   how many of this machine's cores .ci/run may use (default 4, the most a build may
#           take on a machine shared with other developers; nproc inside tells .ci/run so)
# --keep    keep the system after the run, to look inside (it is always unmounted)
# --new-base  make the base system again rather than unpack the kept one
#
# Its log, ctest's own log and the tests' times stay in /var/tmp/zorbin-rehearsal-<time>/.
# Needs root and the network (the packages CI installs are downloaded every time). Not part
# of .ci/run.
set -euo pipefail
cd "$(dirname "$0")/.."

ref=main
cores=4
keep=no
while [[ $# -gt 0 ]]; do
  case "$1" in
    --ref) ref=${2:?--ref needs a commit}; shift ;;
    --cores) cores=${2:?--cores needs a number}; shift ;;
    --keep) keep=yes ;;
    --new-base) export ZORBIN_NEW_BASE=yes ;;
    *) echo "usage: $0 [--ref REF] [--cores N] [--keep] [--new-base]" >&2; exit 2 ;;
  esac
  shift
done

# What a new machine of this kind has before a project installs anything.
machine_packages=(
  build-essential g++ cmake git python3 ca-certificates
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-format clang-tidy cppcheck clangd bear gdb valgrind heaptrack
)
# The environment CI runs with: no DISPLAY, no terminal, no user variables.
ci_environment=(
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
  HOME=/root LANG=C.UTF-8 SHELL=/bin/bash
)

started=$(date +%s)
step() { printf '[%4ds] %s\n' $(($(date +%s) - started)) "$*"; }
fail() { step "FAILED: $*"; exit 1; }

[[ $(id -u) -eq 0 ]] || fail "run as root (debootstrap, chroot, mount)"
[[ $cores =~ ^[1-9][0-9]*$ ]] || fail "--cores needs a whole number"
for tool in debootstrap unshare chroot git taskset; do
  command -v "$tool" >/dev/null || fail "$tool is missing on this machine"
done
commit=$(git rev-parse --verify --quiet "$ref^{commit}") || fail "no commit $ref"
source tools/debian-base.sh
debian_find_source || fail "no Debian 12 (bookworm) source in /etc/apt"

out=/var/tmp/zorbin-rehearsal-$(date +%Y%m%d-%H%M%S)
mkdir -p "$out"
root=$(mktemp -d /var/tmp/zorbin-rehearsal-system-XXXXXX)
runner=""
stamper=""
cleanup() {
  if [[ -n $runner ]]; then
    # unshare --kill-child: when it goes, everything in the namespace goes with it.
    kill -TERM "$runner" 2>/dev/null || true
    sleep 1
    kill -KILL "$runner" 2>/dev/null || true
  fi
  debian_unmount "$root"
  if [[ -n $stamper ]]; then kill "$stamper" 2>/dev/null || true; fi
  rm -f "$out/.pipe"
  if [[ $keep == yes ]]; then
    echo "the system is kept in $root"
  else
    rm -rf --one-file-system "$root"
  fi
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

step "rehearsing $(git log -1 --format='%h %s' "$commit" | cut -c1-90)"
step "package source: $debian_mirror; log and times in $out"
debian_unpack_base "$root" || fail "debootstrap"
step "base system: $(chroot "$root" dpkg-query -f '.\n' -W | wc -l) packages"
debian_mount "$root" full
in_system() { chroot "$root" /usr/bin/env -i "${ci_environment[@]}" "$@"; }

in_system apt-get update -q >"$out/machine.log" 2>&1 || fail "apt-get update (log: $out/machine.log)"
in_system env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
  "${machine_packages[@]}" >>"$out/machine.log" 2>&1 || fail "the machine's packages (log: $out/machine.log)"
# A new machine has no package lists nor downloads at hand: CI's own installation fetches them.
in_system apt-get clean
rm -rf "$root"/var/lib/apt/lists/*_*
step "a new build machine: $(chroot "$root" dpkg-query -f '.\n' -W | wc -l) packages"

mkdir -p "$root/ci"
git clone -q --no-hardlinks --no-checkout "$(git rev-parse --path-format=absolute --git-common-dir)" \
  "$root/ci/repo"
git -C "$root/ci/repo" checkout -q -B main "$commit"
step "a clean clone in /ci/repo at $(git -C "$root/ci/repo" log -1 --format=%h)"

# Every line of .ci/run's output with the seconds since it began.
stamp() {
  local start=${1/./} line now tenths
  while IFS= read -r line || [[ -n $line ]]; do
    now=${EPOCHREALTIME/./}
    tenths=$(((now - start) / 100000))
    printf '[%5d.%d] %s\n' $((tenths / 10)) $((tenths % 10)) "$line"
  done
}
# The last $cores of the cores this process may use (nproc inside counts only those).
cpus=$(awk '/^Cpus_allowed_list:/ { n = split($2, ranges, ",")
  for (i = 1; i <= n; i++) { m = split(ranges[i], ends, "-"); for (c = ends[1]; c <= ends[m]; c++) print c } }' \
  /proc/self/status | tail -n "$cores" | paste -sd,)
[[ $(tr ',' '\n' <<<"$cpus" | wc -l) -eq $cores ]] || fail "this machine has fewer than $cores cores"
step "what CI installs (follow: tail -f $out/install.log)"
installing=$EPOCHREALTIME
taskset -c "$cpus" chroot "$root" /usr/bin/env -i "${ci_environment[@]}" \
  /bin/sh -c 'cd /ci/repo && exec tools/install-deps.sh --tests' </dev/null >"$out/install.log" 2>&1 ||
  fail "installing (log: $out/install.log)"
installed=$(((${EPOCHREALTIME/./} - ${installing/./}) / 1000000))
step "installed in $installed s"
mkfifo "$out/.pipe"
begun=$EPOCHREALTIME
stamp "$begun" <"$out/.pipe" >"$out/ci.log" &
stamper=$!
step "bash .ci/run as root, no DISPLAY, no network, $cores cores ($cpus) (follow: tail -f $out/ci.log)"
taskset -c "$cpus" unshare --pid --fork --kill-child --mount-proc="$root/proc" --net \
  /bin/sh -c 'ip link set lo up && exec "$@"' sh \
  chroot "$root" /usr/bin/env -i "${ci_environment[@]}" /bin/sh -c 'cd /ci/repo && exec bash .ci/run' \
  </dev/null >"$out/.pipe" 2>&1 &
runner=$!
status=0
wait "$runner" || status=$?
runner=""
ended=$EPOCHREALTIME
wait "$stamper" || true
stamper=""
rm -f "$out/.pipe"

testing="$root/ci/repo/build-tests/Testing/Temporary"
for file in LastTest.log CTestCostData.txt; do
  if [[ -f $testing/$file ]]; then cp "$testing/$file" "$out/"; fi
done

# The three parts: installing (until cmake's first line), building (until ctest's first line)
# and the tests (until the end).
total=$(((${ended/./} - ${begun/./}) / 1000000))
seconds_at() {
  awk -v pattern="$1" '{
    text = $0; sub(/^\[[^]]*\] /, "", text)
    if (text ~ pattern) { sub(/^\[ */, ""); sub(/\..*/, ""); print; exit } }' "$out/ci.log"
}
build_at=$(seconds_at '^-- The (C|CXX) compiler identification')
tests_at=$(seconds_at '^Test project ')
echo
echo "---- the end of ctest's output"
awk '/tests passed, / { found = 1 } found' "$out/ci.log" | sed -E 's/^\[ *[0-9.]+\] //' | tail -60
echo "---- the slowest tests"
grep -E '^\[ *[0-9.]+\] +[0-9]+/[0-9]+ Test +#' "$out/ci.log" | sed -E 's/^\[ *[0-9.]+\] +//' |
  awk '{ for (i = NF; i > 0; i--) if ($i == "sec") { print $(i - 1) "\t" $0; break } }' |
  sort -rn | head -15 | cut -f2
echo "----"
if [[ -n $build_at && -n $tests_at ]]; then
  step "install ${installed} s (and ${build_at} s more in .ci/run), build $((tests_at - build_at)) s, tests $((total - tests_at)) s"
fi
step ".ci/run took ${total} s after the installation, $((total + installed)) s with it, and ended with status $status"
[[ $status -eq 0 ]] || fail ".ci/run (log: $out/ci.log)"
step "OK: CI passes on a fresh Debian 12"
