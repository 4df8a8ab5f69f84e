#!/usr/bin/env bash
# Renders the program icon de.sternwippe.Sternwippe.svg into the PNG sizes
# that the hicolor icon theme looks up, and into the web app's icons (web/:
# 192 and 512 pixels, and the maskable icon from
# de.sternwippe.Sternwippe-maskable.svg in both sizes). The PNGs are
# committed; run this after changing an SVG (needs rsvg-convert from
# librsvg2-bin):
#   bash packaging/icons/make_pngs.sh
set -euo pipefail
cd "$(dirname "$0")"

icon=de.sternwippe.Sternwippe
sizes=(16 22 24 32 48 64 128 256)

for n in "${sizes[@]}"; do
  mkdir -p "png/${n}x${n}"
  rsvg-convert --width "$n" --height "$n" --format png \
    --output "png/${n}x${n}/${icon}.png" "${icon}.svg"
done

mkdir -p web
for n in 192 512; do
  rsvg-convert --width "$n" --height "$n" --format png \
    --output "web/${n}x${n}.png" "${icon}.svg"
  rsvg-convert --width "$n" --height "$n" --format png \
    --output "web/maskable-${n}x${n}.png" "${icon}-maskable.svg"
done
