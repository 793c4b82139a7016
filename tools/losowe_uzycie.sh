#!/usr/bin/env bash
# Random use of the program on Xvfb, as a user at random: clicks, drags, keys and texts, seeded
# and logged, under openbox and mutter, on the sanitizer build. Not part of the test command.
#
#   bash tools/losowe_uzycie.sh [--minutes M] [--parallel N] [--wm openbox|mutter|both] [--seed N]
#                               [--session-minutes S] [--program PATH] [--out DIR] [--avoid-known]
#                               [--empty-clipboard] [--weight NAME=W]...
#   bash tools/losowe_uzycie.sh --replay DIR/sSEED/actions.log [--only 120-180,200]
#   bash tools/losowe_uzycie.sh --minimise DIR/sSEED/actions.log [--tries 2]
#
# Each session runs on a display of its own (70-89 unless --displays says otherwise) with a
# private HOME and a fresh configuration, on a copy of the demonstration project or a new one,
# in English or Polish; all follow the session's seed. Every action goes on one line of the
# session's actions.log. A session that ends in a crash, a sanitizer report or a hang keeps its
# folder (logs, HOME, seed) under the output folder (/tmp/zelvaro-losowe-* unless --out), and
# summary.txt there lists what the run covered and found. A replay plays the logged actions
# again on the same setting; --minimise replays ever smaller parts of a failing log (its end
# first, then delta debugging) and writes the fewest actions that still fail the same way. Every process a run starts carries
# a mark in its environment and is ended with the run, also on Ctrl+C.
#
# Installs from Debian what it needs and is missing (Xvfb, openbox, mutter, dbus, xdotool,
# wmctrl, x11-utils, python3-xlib, llvm for symbolised stacks, gdb for the stack of a hang),
# builds the sanitizer build in build/asan unless --program names one, and the demonstration
# project's generator in build/losowe_demo.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)

need=()
for pair in Xvfb:xvfb openbox:openbox mutter:mutter dbus-run-session:dbus-daemon xdotool:xdotool \
    wmctrl:wmctrl xprop:x11-utils llvm-symbolizer:llvm gdb:gdb; do
    command -v "${pair%%:*}" >/dev/null || need+=("${pair#*:}")
done
/usr/bin/python3 -c 'import Xlib' 2>/dev/null || need+=(python3-xlib)
if [ ${#need[@]} -gt 0 ]; then
    echo "losowe_uzycie.sh: installing ${need[*]}" >&2
    apt-get update -qq >/dev/null
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
fi

program=
args=("$@")
for ((i = 0; i < ${#args[@]}; i++)); do
    [ "${args[i]}" = --program ] && program=${args[i + 1]-}
done
if [ -z "$program" ]; then
    program=$top/build/asan/zelvaro
    ZELVARO_JOBS=${ZELVARO_JOBS:-3} bash "$top/tools/build.sh" "$top/build/asan" -DCMAKE_BUILD_TYPE=Debug \
        -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DZELVARO_SANITIZE=ON -DZELVARO_BENCH=OFF -DZELVARO_WERROR=ON \
        >/dev/null
    args+=(--program "$program")
fi

# The demonstration project's generator is built with the developer tools.
demo=$top/build/losowe_demo
if [ ! -x "$demo/projekt_demo" ]; then
    if [ ! -f "$demo/build.ninja" ]; then
        mkdir -p "$demo"
        launcher=()
        if command -v ccache >/dev/null; then
            export CCACHE_BASEDIR="$top" CCACHE_NOHASHDIR=1
            launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
        fi
        cmake -S "$top" -B "$demo" -G Ninja "${launcher[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            -DZELVARO_TESTS=OFF -DZELVARO_BENCH=ON >"$demo/configure.log" 2>&1 \
            || { cat "$demo/configure.log" >&2; exit 1; }
    fi
    cmake --build "$demo" -j "${ZELVARO_JOBS:-3}" --target projekt_demo >/dev/null
fi

exec /usr/bin/python3 "$top/tools/losowe_uzycie.py" --demo-program "$demo/projekt_demo" "${args[@]}"
