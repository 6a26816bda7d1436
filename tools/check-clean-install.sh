#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Proves the Debian package on a system that never saw the build. It makes a minimal
# Debian 12 (debootstrap, variant minbase) from this machine's own Debian package source
# (tools/debian-base.sh, which keeps the base system in /var/tmp after the first time),
# installs only the package there with apt, and starts the installed program on an X
# server of its own: the main window must appear, a drill must open, and the exit must
# write the main window's place into a fresh settings file.
#
#   tools/check-clean-install.sh [zorbin_<version>_<arch>.deb] [--keep]
#
# Without a package it builds one (Release, in build-clean-install). The X server, its
# window manager and the keys come from this machine (Xvfb, openbox, xdotool); the new
# system holds nothing but the base system, the package and what apt brings in for it.
# Needs root and the network; downloads about 150 MB (less once the base is kept). Not part
# of .ci/run.
set -euo pipefail
cd "$(dirname "$0")/.."

package=""
keep=no
for argument in "$@"; do
  case "$argument" in
    --keep) keep=yes ;;
    *.deb) package=$(realpath "$argument") ;;
    *) echo "usage: $0 [zorbin_*.deb] [--keep]" >&2; exit 2 ;;
  esac
done

started=$(date +%s)
step() { printf '[%4ds] %s\n' $(($(date +%s) - started)) "$*"; }
fail() { step "FAILED: $*"; exit 1; }

[[ $(id -u) -eq 0 ]] || fail "run as root (debootstrap, chroot, mount)"
for tool in debootstrap Xvfb openbox xdotool xprop; do
  command -v "$tool" >/dev/null || fail "$tool is missing on this machine"
done

source tools/debian-base.sh
debian_find_source || fail "no Debian 12 (bookworm) source in /etc/apt"
step "package source: $debian_mirror"

if [[ -z $package ]]; then
  step "building the package"
  cmake -S . -B build-clean-install -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DZORBIN_BUILD_TESTS=OFF -DZORBIN_BUILD_BENCH=OFF >/dev/null
  cmake --build build-clean-install --parallel 4 >/dev/null
  (cd build-clean-install && rm -f zorbin_*.deb && cpack -G DEB >/dev/null 2>&1)
  package=$(ls build-clean-install/zorbin_*.deb)
  package=$(realpath "$package")
fi
[[ -f $package ]] || fail "no package $package"
step "package: $package ($(du -k "$package" | cut -f1) kB)"

root=$(mktemp -d /var/tmp/zorbin-clean-system-XXXXXX)
xvfb=""
openbox=""
program=""
cleanup() {
  for process in "$program" "$openbox" "$xvfb"; do
    if [[ -n $process ]]; then kill "$process" 2>/dev/null || true; fi
  done
  debian_unmount "$root"
  if [[ $keep == yes ]]; then
    echo "the system is kept in $root"
  else
    rm -rf --one-file-system "$root"
  fi
}
trap cleanup EXIT

step "making a minimal Debian 12 in $root"
debian_unpack_base "$root" || fail "debootstrap"
step "base system: $(du -sm "$root" | cut -f1) MB, $(chroot "$root" dpkg-query -f '.\n' -W | wc -l) packages"

debian_mount "$root"
in_system() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }

cp "$package" "$root/tmp/"
step "apt install ./$(basename "$package")"
in_system apt-get update -q >/dev/null || fail "apt-get update in the new system"
in_system env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "./tmp/$(basename "$package")" \
  >"$root/tmp/apt.log" 2>&1 || { tail -20 "$root/tmp/apt.log"; fail "apt install of the package"; }
grep -E '^[0-9]+ upgraded' "$root/tmp/apt.log" || true
step "installed: $(chroot "$root" dpkg-query -f '.\n' -W | wc -l) packages, $(du -sm --exclude=proc --exclude=sys --exclude=dev "$root" | cut -f1) MB"
missing=$(in_system sh -c 'ldd /usr/lib/zorbin/zorbin /usr/lib/zorbin/*.so' | grep 'not found' || true)
[[ -z $missing ]] || fail "libraries not found: $missing"
step "$(in_system zorbin --version | tr -d '\n') answers --version"

# An X server and a window manager of this machine, reached from inside through the socket.
number_file=$(mktemp)
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp -noreset 5>"$number_file" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [[ -s $number_file ]] && break; sleep 0.1; done
display=":$(tr -d '\n' <"$number_file")"
rm -f "$number_file"
[[ $display != ":" ]] || fail "Xvfb did not start"
export DISPLAY=$display
openbox --sm-disable >/dev/null 2>&1 &
openbox=$!
# openbox is ready once it has said the screen's free area, after its theme
for _ in $(seq 100); do xprop -root _NET_WORKAREA 2>/dev/null | grep -q 'CARDINAL) =' && break; sleep 0.1; done
mkdir -p "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
step "X server $display with openbox"

wait_window() {
  local title=$1 seconds=$2
  for _ in $(seq $((seconds * 10))); do
    xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -1 && return 0
    sleep 0.1
  done
  return 1
}

in_system env DISPLAY="$display" XDG_CONFIG_HOME=/root/fresh-config QT_QPA_PLATFORM=xcb \
  zorbin >"$root/tmp/zorbin.log" 2>&1 &
program=$!
main=$(wait_window "ぞるびん for Windows" 30) || { cat "$root/tmp/zorbin.log"; fail "the main window did not appear"; }
step "the main window appears (after the splash screen of a first start)"
xdotool windowactivate --sync "$main"
sleep 0.3
xdotool key --delay 40 ctrl+s
wait_window "引き算" 15 >/dev/null || fail "the subtraction drill did not open"
step "the drill 引き算 opens"
xdotool windowactivate --sync "$main"
sleep 0.3
xdotool key --delay 40 alt+f
sleep 0.4
xdotool key x
for _ in $(seq 150); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
kill -0 "$program" 2>/dev/null && fail "the program did not end"
wait "$program" || fail "the program ended with status $?"
settings="$root/root/fresh-config/ZORBIN/ZORBIN.ini"
[[ -f $settings ]] || fail "no settings file was written"
place=$(grep -E '^A_(Left|Top)=-?[0-9]+$' "$settings" | sort | paste -sd ' ')
[[ $(wc -w <<<"$place") -eq 2 ]] || fail "the exit did not write the main window's place"
step "the exit writes the main window's place: $place"
step "OK: the package installs and runs on a clean Debian 12"
