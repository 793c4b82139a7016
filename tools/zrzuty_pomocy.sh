#!/usr/bin/env bash
# Takes the help pages' screenshots again and writes them to res/help_img/:
#   bash tools/zrzuty_pomocy.sh [scene...]
# Builds what it needs (the program, the demonstration project generator and the screenshot
# driver tools/zrzuty/zrzuty_pomocy.cpp) in build/zrzuty, starts Xvfb on a display of its own,
# runs the program on a fixed demonstration project in English and then in Polish, draws the
# callouts with ImageMagick and stores small 8-bit PNG files. Scenes (see the driver's
# table) limit the run to some pictures. Any picture that cannot be taken stops the run
# with an error. Needs: Xvfb, ImageMagick (convert), the fonts of the program.
#
# The program runs with a made-up home folder, /home/anna, which the run creates and removes
# again (it refuses to touch a /home/anna it did not create): the paths the windows show in
# the pictures are then those of a user's own projects (~/Projects/zelvaro/plan.zelv).
#
# Environment: ZELVARO_JOBS (build jobs), ZELVARO_DISPLAY (Xvfb display number, 87),
# ZELVARO_ZRZUTY_BUILD (build folder).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${ZELVARO_ZRZUTY_BUILD:-$top/build/zrzuty}
display=${ZELVARO_DISPLAY:-87}
cel=$top/res/help_img
# Fixed paths and time zone: what the windows show must not change from run to run.
home=/home/anna
znacznik=$home/.zelvaro-zrzuty-pomocy
projekt=$home/Projects/zelvaro
export TZ=Europe/Warsaw

fail() { echo "zrzuty_pomocy.sh: $*" >&2; exit 1; }
for program in Xvfb convert cmake; do
    command -v "$program" >/dev/null || fail "$program is missing"
done
convert -list font | grep -q 'Font: DejaVu-Sans-Bold$' || fail "the DejaVu Sans Bold font is missing (fonts-dejavu-core)"

exec 9>/tmp/zelvaro-help.lock
flock -n 9 || fail "another run is taking screenshots"

# --- build -------------------------------------------------------------------
if [ ! -f "$build/build.ninja" ]; then
    launcher=()
    if command -v ccache >/dev/null; then
        export CCACHE_BASEDIR="$top" CCACHE_NOHASHDIR=1
        launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    fi
    cmake -S "$top" -B "$build" -G Ninja "${launcher[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DZELVARO_TESTS=OFF -DZELVARO_BENCH=ON >/dev/null || fail "cmake failed"
fi
cmake --build "$build" -j "${ZELVARO_JOBS:-$(nproc)}" --target projekt_demo zrzuty_pomocy >/dev/null \
    || fail "the build failed"

# --- display -----------------------------------------------------------------
[ -e "/tmp/.X11-unix/X$display" ] && fail "display :$display is in use (set ZELVARO_DISPLAY)"
Xvfb ":$display" -screen 0 1920x1200x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
surowe=
sprzatanie() {
    kill $xvfb 2>/dev/null
    wait $xvfb 2>/dev/null || true
    [ -n "$surowe" ] && rm -rf "$surowe"
    [ -f "$znacznik" ] && rm -rf "$home"
    true
}
trap sprzatanie EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
[ -e "/tmp/.X11-unix/X$display" ] || fail "Xvfb did not start"

# --- pictures ----------------------------------------------------------------
if [ -e "$home" ] && [ ! -f "$znacznik" ]; then
    fail "$home exists and was not made by this script; remove it or run elsewhere"
fi
rm -rf "$home"
mkdir -p "$home/Documents" || fail "cannot create $home (run as a user who may)"
touch "$znacznik"
surowe=$(mktemp -d /tmp/zelvaro-help.XXXXXX)
convert -size 64x48 gradient:'#5d6733-#4f6f7f' "$home/Documents/mockup.png"
conf=$home/.local/share/morvisk/zelvaro
for lang in en pl; do
    rm -rf "$projekt" "$conf"
    mkdir -p "$conf" "$projekt/docs"
    cat >"$conf/zelvaro.conf" <<JSON
{"file": {"format": "zelvaroconfig", "version": 1, "program_version": "1.2.3"},
 "language": "$lang",
 "window": {"width": 1100, "height": 560, "x": 0, "y": 0, "maximized": "false"}}
JSON
    echo "chart colours" >"$projekt/docs/chart-colours.odt"
    (cd "$projekt" && HOME=$home LC_ALL=C.UTF-8 "$build/projekt_demo" plan.zelv "$lang") \
        || fail "projekt_demo failed"
    echo "== $lang"
    (cd "$home" && HOME=$home XDG_DATA_HOME=$home/.local/share XDG_CONFIG_HOME=$home/.config \
        DISPLAY=":$display" QT_QPA_PLATFORM=xcb QT_FONT_DPI=96 QT_SCALE_FACTOR=1 LC_ALL=C.UTF-8 \
        "$build/zrzuty_pomocy" "$surowe" "$projekt/plan.zelv" "$@") || fail "screenshots in $lang failed"
done

# Callouts: a frame round each part and a numbered disc beside it.
kolor='#ffb300'
ciemny='#1d1b22'
mkdir -p "$cel"
for raw in "$surowe"/*.png; do
    id=$(basename "$raw" .png)
    args=()
    if [ -f "$surowe/$id.ann" ]; then
        while read -r what a b c d n cx cy; do
            case $what in
            frame | box)
                args+=(-fill none -stroke "$kolor" -strokewidth 2
                    -draw "roundrectangle $a,$b $((a + c - 1)),$((b + d - 1)) 3,3") ;;
            esac
            if [ "$what" = box ]; then
                args+=(-fill "$kolor" -stroke "$ciemny" -strokewidth 1 -draw "circle $cx,$cy $((cx + 11)),$cy"
                    -fill "$ciemny" -stroke none -font DejaVu-Sans-Bold -pointsize 14 -gravity NorthWest
                    -annotate "+$((cx - 4))+$((cy - 9))" "$n")
            fi
            if [ "$what" = width ]; then
                args+=(-resize "${a}x>")
            fi
        done <"$surowe/$id.ann"
    fi
    convert "$raw" "${args[@]}" -strip +dither -colors 256 "PNG8:$cel/$id.png" || fail "convert failed for $id"
    echo "$cel/$id.png"
done
