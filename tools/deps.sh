#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test Zelvaro.
# Idempotent: does nothing (and prints nothing) when everything is present.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libgl-dev
    nlohmann-json3-dev libzip-dev zlib1g-dev libsdl2-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-dejavu-core
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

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
