#!/bin/sh
# Remakes the raster icons from the scalable one, at the sizes desktops and the
# window ask for. Needs rsvg-convert (Debian package librsvg2-bin).
#   desktop/icons/remake-png.sh
set -eu
cd "$(dirname "$0")/hicolor"
for n in 16 24 32 48 64 128 256; do
    mkdir -p "${n}x${n}/apps"
    rsvg-convert --width "$n" --height "$n" scalable/apps/example.zentrel.Zentrel.svg \
        --output "${n}x${n}/apps/example.zentrel.Zentrel.png"
done
