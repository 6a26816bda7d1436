#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Remakes ZORBIN's pictures in assets/icons/ from the drawings in assets/icons/src/:
#   - the SVG files that lie beside the program (text in a drawing turned into outlines, so
#     that they look the same on every machine, whatever fonts it has);
#   - the PNG renderings at the sizes the windows use;
#   - the two Windows icon files MULT2.ICO and TAX.ICO (16, 32 and 48 px images).
# Needs: apt-get install librsvg2-bin icoutils inkscape fonts-noto-cjk
# (inkscape and the font are used only for the drawings that hold text: zorbin, tax,
# kind_multable).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
src=$root/assets/icons/src
out=${1:-$root/assets/icons}

for tool in rsvg-convert icotool inkscape; do
  command -v "$tool" >/dev/null || {
    echo "make-pictures: $tool is missing (apt-get install librsvg2-bin icoutils inkscape)" >&2
    exit 1
  }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# plain NAME: the drawing NAME as an SVG without text elements, in the work folder.
plain() {
  local name=$1 file=$work/$1.svg
  if [[ ! -f "$file" ]]; then
    if grep -q '<text' "$src/$name.svg"; then
      HOME=$work inkscape --export-type=svg --export-plain-svg --export-text-to-path \
        -o "$file" "$src/$name.svg" 2>/dev/null
      grep -q '<text' "$file" && { echo "make-pictures: $name.svg still holds text" >&2; exit 1; }
    else
      cp "$src/$name.svg" "$file"
    fi
  fi
  echo "$file"
}

# render NAME SIZE TARGET: a square PNG of SIZE pixels.
render() {
  rsvg-convert --width "$2" --height "$2" --keep-aspect-ratio "$(plain "$1")" -o "$3"
}

# picture NAME SUFFIX:SIZE...: the SVG beside the program and its PNG renderings.
picture() {
  local name=$1
  shift
  cp "$(plain "$name")" "$out/$name.svg"
  for rendering in "$@"; do
    render "$name" "${rendering#*:}" "$out/$name${rendering%%:*}.png"
  done
}

# The program's icon: 256 px for the desktop's menu; the window icon at the sizes window
# managers ask for, on single and doubled screens.
picture zorbin ":256" "-16:16" "-24:24" "-32:32" "-48:48" "-64:64" "-96:96"

# Toolbar pictures: drawn on a 16 px grid, shown at 16 px, and at 24, 32 and 48 px on screens
# scaled by 1.5, 2 and 3.
for name in tb_add tb_subtract tb_division tb_multable tb_mult tb_tax tb_log tb_settings \
  tb_about tb_help tb_save tb_back tb_next tb_print tb_editor tb_delete tb_delete_all \
  tb_close tb_color tb_status tb_history tb_csv tb_practice tb_today; do
  picture "$name" "-16:16" "-24:24" "-32:32" "-48:48"
done

# The marks over the answers and the kind pictures of the drill windows: 32 px, and 48 and
# 64 px on screens scaled by 1.5 and 2.
for name in mark_circle mark_check kind_add kind_subtract kind_division kind_multable; do
  picture "$name" "-32:32" "-48:48" "-64:64"
done

# The pointing hand over the About box's links (hot spot: see README.md).
render cursor_link 32 "$out/cursor_link.png"

# The icon files of the multiplication and tax drills. The 16 px image is the toolbar's
# drawing, made for that size; 32 and 48 px come from the larger drawing.
icon_file() {
  local target=$1 small=$2 large=$3
  render "$small" 16 "$work/$target-16.png"
  render "$large" 32 "$work/$target-32.png"
  render "$large" 48 "$work/$target-48.png"
  icotool --create --output="$out/$target" \
    "$work/$target-16.png" "$work/$target-32.png" "$work/$target-48.png"
  icotool --list "$out/$target"
}
icon_file MULT2.ICO tb_mult mult2
icon_file TAX.ICO tb_tax tax

echo "make-pictures: pictures written to $out"
