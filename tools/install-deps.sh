#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building ZORBIN needs on Debian 12, and with --tests what its test suites
# need as well. Runs apt-get through sudo unless it already runs as root.
set -euo pipefail

build_packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-svg-dev qt6-qpa-plugins libpulse-dev
  # lupdate and lrelease, for the program's translations
  qt6-tools-dev qt6-tools-dev-tools
  # the learning history: its SQLite file, and its charts (whose CMake files need Qt OpenGL's)
  libqt6sql6-sqlite libsqlite3-dev qt6-charts-dev libqt6opengl6-dev
  fonts-noto-cjk fonts-ipafont-mincho fonts-liberation qt6-translations-l10n
  libx11-dev libxcb1-dev libxtst-dev libfontconfig-dev mousepad
)
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth openbox xdotool x11-utils libxtst-dev libxdo-dev libxcb1-dev xterm
  pulseaudio pulseaudio-utils poppler-utils dbus dbus-x11 at-spi2-core python3-pyatspi
  # the classroom's server, its driver, and the certificates of zorbin-classroom's tests
  postgresql libqt6sql6-psql openssl
  cups printer-driver-cups-pdf weston xwayland
  # a second Wayland compositor (which lets root's clients into its Xwayland with xhost),
  # and Qt's Wayland plugin, which the package recommends
  sway x11-xserver-utils qt6-wayland
  # a desktop's font as GTK sets it, read by Qt's GTK theme
  qt6-gtk-platformtheme
  appstream desktop-file-utils lintian man-db dpkg-dev
  clang-format python3
  # the font a Debian desktop draws its window managers' title bars with: the tests measure
  # frames and windows on a 600-pixel screen as a learner's desktop has them
  fonts-dejavu-core
  # the school year of each kanji, for the check of the words a child reads
  kanjidic-xml xclip
)

packages=("${build_packages[@]}")
if [[ "${1:-}" == "--tests" ]]; then
  packages+=("${test_packages[@]}")
fi

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

run_as_root=()
[[ $(id -u) -ne 0 ]] && run_as_root=(sudo)
"${run_as_root[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${run_as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
