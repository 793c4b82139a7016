#!/usr/bin/env bash
# z_menedzerem_okien.sh WM WxH COMMAND...: runs COMMAND on a display of its own (Xvfb, one
# screen of WxH at 96 DPI) under the window manager WM (openbox, metacity, xfwm4, mutter or
# fluxbox, or zastepczy, the suite's own stand-in).
# The command itself waits until the window manager has taken the screen.
#
# Every process of the run carries the run's own mark in its environment: the X server, the
# window manager, its session bus and whatever that bus or the window manager start, and the
# command. At the end every process with the mark is ended, and the run fails, naming them,
# if any outlives that. Marks differ between runs, so runs side by side never end each
# other's processes. COMMAND gets ZELVARO_X11_LIMIT seconds (480 unless set, below CTest's
# 600) so that the end always runs here; should the script be killed all the same (CTest
# kills its process tree), a guard outside that tree ends what the run left.
set -euo pipefail
me=z_menedzerem_okien.sh

# The PIDs of the processes that carry $mark, in run_pids. The script and its guard never
# carry it themselves: only what they start does.
find_marked() {
    run_pids=()
    local f
    while IFS= read -r f; do
        f=${f#/proc/}
        run_pids+=("${f%/environ}")
    done < <(grep -lzxF -e "$mark" /proc/[0-9]*/environ 2>/dev/null || true)
}

# Ends the run's processes: TERM, then KILL to what is still there after 5 s. Fails, naming
# them, if any is there 2 s after that. A killed process that is not yet reaped has no
# environment left, so it no longer counts.
end_marked() {
    local -A termed=()
    local p deadline
    # EPOCHREALTIME without its point: microseconds.
    deadline=$((${EPOCHREALTIME//[.,]/} + 5000000))
    while ((${EPOCHREALTIME//[.,]/} < deadline)); do
        find_marked
        [ ${#run_pids[@]} -eq 0 ] && return 0
        # What started since the last look gets its TERM too.
        for p in "${run_pids[@]}"; do
            [ -n "${termed[$p]-}" ] && continue
            termed[$p]=1
            kill -TERM "$p" 2>/dev/null || true
        done
        sleep 0.1
    done
    deadline=$((${EPOCHREALTIME//[.,]/} + 2000000))
    while ((${EPOCHREALTIME//[.,]/} < deadline)); do
        find_marked
        [ ${#run_pids[@]} -eq 0 ] && return 0
        kill -KILL "${run_pids[@]}" 2>/dev/null || true
        sleep 0.1
    done
    find_marked
    [ ${#run_pids[@]} -eq 0 ] && return 0
    echo "$me: processes of the run still there after TERM and KILL:" >&2
    for p in "${run_pids[@]}"; do
        echo "  $p $(tr '\0' ' ' <"/proc/$p/cmdline" 2>/dev/null)" >&2
    done
    return 1
}

if [ "${1-}" = --guard ]; then
    # The guard: its standard input is a pipe whose other end only the script holds, so it
    # reads end of file once the script has ended, however it ended.
    mark=$2 tmp=$3
    # CTest may have stopped reading its output by then.
    trap '' HUP PIPE
    read -r _ || true
    end_marked || true
    rm -rf "$tmp"
    exit 0
fi

if [ $# -lt 3 ]; then
    echo "usage: $me WM WxH COMMAND..." >&2
    exit 2
fi
wm=$1 size=$2
shift 2

case $wm in
openbox) wm_command=(openbox --sm-disable) ;;
# The others read their settings over a session bus of their own.
metacity) wm_command=(dbus-run-session -- metacity --sm-disable) ;;
xfwm4) wm_command=(dbus-run-session -- xfwm4 --compositor=off --sm-client-disable) ;;
mutter) wm_command=(dbus-run-session -- mutter --x11 --sm-disable) ;;
fluxbox) wm_command=(fluxbox) ;;
# The suite's own, built beside the test: it only says that it runs (menedzer_zastepczy.cpp).
zastepczy) wm_command=("$(dirname "$1")/x11_menedzer_zastepczy") ;;
*)
    echo "$me: unknown window manager: $wm (openbox, metacity, xfwm4, mutter, fluxbox or zastepczy)" >&2
    exit 2
    ;;
esac

# A missing program is named here rather than as "command not found" deep in a log.
missing=()
needed=(Xvfb)
if [ "${wm_command[0]}" = dbus-run-session ]; then
    needed+=("$wm" dbus-run-session dbus-daemon)
else
    needed+=("${wm_command[0]}")
fi
for p in "${needed[@]}"; do
    command -v "$p" >/dev/null || missing+=("$p")
done
if [ ${#missing[@]} -eq 1 ]; then
    echo "$me: ${missing[0]} is missing: bash tools/deps.sh installs it" >&2
    exit 1
elif [ ${#missing[@]} -gt 1 ]; then
    list=$(printf '%s, ' "${missing[@]}")
    echo "$me: ${list%, } are missing: bash tools/deps.sh installs them" >&2
    exit 1
fi

limit=${ZELVARO_X11_LIMIT:-480}
if ! [[ $limit =~ ^[1-9][0-9]*$ ]]; then
    echo "$me: ZELVARO_X11_LIMIT is a number of seconds, not \"$limit\"" >&2
    exit 2
fi
tmp=$(mktemp -d)
run_id="$$.$SRANDOM$SRANDOM"
mark="ZELVARO_X11_PRZEBIEG=$run_id"

# The guard starts before anything with the mark does, in a session of its own whose parent
# is not this script. Everything started below closes the guard's pipe (guard_fd), or the
# guard would wait for that process too.
exec {guard_fd}> >(exec setsid -f bash "${BASH_SOURCE[0]}" --guard "$mark" "$tmp")

# shellcheck disable=SC2317 # run by the EXIT trap
finish() {
    local status=$?
    trap - EXIT HUP INT TERM
    end_marked || { [ "$status" -ne 0 ] || status=1; }
    rm -rf "$tmp"
    exit "$status"
}
trap finish EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# Xvfb picks a free display and names it once it takes connections: the name is read from a
# FIFO, which ends early if Xvfb ends without naming one.
mkfifo "$tmp/display"
ZELVARO_X11_PRZEBIEG=$run_id Xvfb -displayfd 3 -screen 0 "${size}x24" -dpi 96 -nolisten tcp -noreset \
    3>"$tmp/display" >"$tmp/xvfb.log" 2>&1 {guard_fd}>&- &
display=
read -r -t 30 display <"$tmp/display" || true
if [ -z "$display" ]; then
    echo "$me: Xvfb did not start" >&2
    cat "$tmp/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$display"

# Each window manager with a fresh configuration of its own: GNOME's and the others' defaults
# are what users meet. None of them needs the accessibility bus to place windows.
export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/.config" XDG_CACHE_HOME="$tmp/home/.cache"
export XDG_DATA_HOME="$tmp/home/.local/share" XDG_STATE_HOME="$tmp/home/.local/state"
export XDG_RUNTIME_DIR="$tmp/run"
# No session bus but the window manager's own (dbus-run-session sets it): a desktop's bus would
# start services outside the run, and one started on demand (dbus-launch) takes 3 s to end.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$tmp/no-bus"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$XDG_STATE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
ZELVARO_X11_PRZEBIEG=$run_id NO_AT_BRIDGE=1 GTK_A11Y=none "${wm_command[@]}" >"$tmp/wm.log" 2>&1 {guard_fd}>&- &
wm_pid=$!

export ZELVARO_MENEDZER_OKIEN=$wm QT_QPA_PLATFORM=xcb
# In the background, so that a TERM to the script is handled at once and not after the
# command ends.
started=$SECONDS
ZELVARO_X11_PRZEBIEG=$run_id timeout -k 10 "$limit" "$@" {guard_fd}>&- &
command_pid=$!
status=0
ended=
wait -n -p ended "$wm_pid" "$command_pid" || status=$?
# A window manager that ends (an X error ends some) ends the run at once: the windows the
# command waits for would never be framed.
if [ "$ended" = "$wm_pid" ]; then
    echo "$me: the window manager ($wm) ended while $1 ran, with status $status" >&2
    kill -TERM "$command_pid" 2>/dev/null || true
    wait "$command_pid" || true
    status=1
elif [ "$status" -ne 0 ] && [ $((SECONDS - started)) -ge "$limit" ]; then
    echo "$me: $1 did not end within $limit s" >&2
fi
if [ "$status" -ne 0 ]; then
    echo "== $wm's log" >&2
    tail -n 20 "$tmp/wm.log" >&2 || true
fi
exit "$status"
