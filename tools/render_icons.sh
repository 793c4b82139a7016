#!/usr/bin/env bash
# Renders every icon and skin PNG under res/ from the SVG sources under res/src/.
#   tools/render_icons.sh          render the committed SVG sources
#   tools/render_icons.sh --svg    first regenerate the SVG sources (tools/icons/generuj_svg.py)
# Needs, for regenerating only (the build uses the committed PNGs):
#   librsvg2-bin (rsvg-convert); with --svg also python3-fonttools,
#   fonts-material-design-icons-iconfont and fonts-dejavu-core. See tools/icons/README.md.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

if [ "${1:-}" = "--svg" ]; then
    /usr/bin/python3 tools/icons/generuj_svg.py
fi
command -v rsvg-convert >/dev/null || { echo "rsvg-convert missing: apt-get install librsvg2-bin" >&2; exit 1; }

render() { # svg size out
    rsvg-convert --width "$2" --height "$2" --keep-aspect-ratio --format png --output "$3" "$1"
}

mkdir -p res/mdpi res/hdpi res/xhdpi
n=0
# Icons: base image res/mdpi/<id>.png, larger copies res/hdpi/hdpi_<id>.png and res/xhdpi/xhdpi_<id>.png.
while read -r id base hdpi xhdpi; do
    case "$id" in ''|'#'*) continue ;; esac
    src="res/src/ikony/$id.svg"
    render "$src" "$base" "res/mdpi/$id.png"; n=$((n + 1))
    if [ "$hdpi" != "-" ]; then render "$src" "$hdpi" "res/hdpi/hdpi_$id.png"; n=$((n + 1)); fi
    if [ "$xhdpi" != "-" ]; then render "$src" "$xhdpi" "res/xhdpi/xhdpi_$id.png"; n=$((n + 1)); fi
done < res/src/ikony/rozmiary.txt

# Skins and theme images: one size, directly in res/.
while read -r name size; do
    case "$name" in ''|'#'*) continue ;; esac
    render "res/src/skory/$name.svg" "$size" "res/$name.png"; n=$((n + 1))
done < res/src/skory/rozmiary.txt

echo "rendered $n images"
