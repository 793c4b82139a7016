#!/usr/bin/env bash
# z_menedzerem_okien.sh WM WxH COMMAND...: runs COMMAND on a display of its own (Xvfb, one
# screen of WxH at 96 DPI) under the window manager WM (openbox, metacity or xfwm4), then
# stops both. The command itself waits until the window manager has taken the screen.
set -euo pipefail
wm=$1 size=$2
shift 2

tmp=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT

# Xvfb picks a free display and names it once it takes connections.
exec 3>"$tmp/display"
Xvfb -displayfd 3 -screen 0 "${size}x24" -dpi 96 -nolisten tcp -noreset >"$tmp/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 300); do
    [ -s "$tmp/display" ] && break
    kill -0 "${pids[0]}" 2>/dev/null || { cat "$tmp/xvfb.log" >&2; exit 1; }
    sleep 0.1
done
[ -s "$tmp/display" ] || { echo "Xvfb did not start" >&2; cat "$tmp/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$tmp/display")"

# Each window manager with a fresh configuration of its own; metacity and xfwm4 read their
# settings over a session bus.
export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/.config" XDG_RUNTIME_DIR="$tmp/run"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
case $wm in
openbox) openbox --sm-disable >"$tmp/wm.log" 2>&1 & ;;
metacity) dbus-run-session -- metacity --sm-disable >"$tmp/wm.log" 2>&1 & ;;
xfwm4) dbus-run-session -- xfwm4 --compositor=off --sm-client-disable >"$tmp/wm.log" 2>&1 & ;;
*) echo "unknown window manager: $wm" >&2; exit 2 ;;
esac
pids+=($!)

export ZELVARO_MENEDZER_OKIEN=$wm QT_QPA_PLATFORM=xcb
status=0
"$@" || status=$?
if [ "$status" -ne 0 ]; then
    echo "== $wm's log" >&2
    tail -n 20 "$tmp/wm.log" >&2 || true
fi
exit "$status"
