#!/usr/bin/env bash
# Renders the program's icon at the usual sizes from ombrapos.svg (needs rsvg-convert,
# package librsvg2-bin); run again after changing the drawing and commit the pictures.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 22 24 32 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" ombrapos.svg > "ombrapos-$size.png"
done
