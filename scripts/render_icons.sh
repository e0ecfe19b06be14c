#!/usr/bin/env bash
# Renders the bitmaps of the icon (packaging/icons/orvanta-SIZE.png, 48 and 256 pixels)
# from packaging/orvanta.svg with rsvg-convert (Debian package librsvg2-bin). Run it
# after a change of the SVG and commit the bitmaps with it; the build installs them as
# they are, so building needs no SVG renderer.
set -euo pipefail
cd "$(dirname "$0")/../packaging"
command -v rsvg-convert >/dev/null || { echo "rsvg-convert is missing: apt-get install librsvg2-bin" >&2; exit 1; }
for size in 48 256; do
  rsvg-convert -w "$size" -h "$size" orvanta.svg -o "icons/orvanta-$size.png"
done
echo "rendered icons/orvanta-48.png and icons/orvanta-256.png"
