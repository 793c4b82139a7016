#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test Zelvaro, and the Polish
# locale the tests format numbers under. Idempotent: prints nothing when all is there.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config clang-format
    qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libgl-dev qt6-translations-l10n
    nlohmann-json3-dev libsimdjson-dev libzip-dev zlib1g-dev libsdl2-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-dejavu-core locales tzdata
    libxcb1-dev xvfb openbox metacity xfwm4 mutter fluxbox dbus-daemon
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages: ${missing[*]}; run as root (or with sudo) to install them." >&2
        exit 1
    fi
    export DEBIAN_FRONTEND=noninteractive
    echo "Installing: ${missing[*]}"
    # Refresh the package lists only when an install fails for want of them.
    if ! apt-get install -y -q --no-install-recommends "${missing[@]}" >/tmp/zelvaro-apt.log 2>&1; then
        apt-get update -q >/tmp/zelvaro-apt-update.log 2>&1
        apt-get install -y -q --no-install-recommends "${missing[@]}" >/tmp/zelvaro-apt.log 2>&1 \
            || { cat /tmp/zelvaro-apt.log >&2; exit 1; }
    fi
fi

if ! locale -a 2>/dev/null | grep -qi '^pl_PL\.utf-\?8$' && [ "$(id -u)" -eq 0 ]; then
    localedef -i pl_PL -f UTF-8 pl_PL.UTF-8
fi
