#!/usr/bin/env bash
# Copies the licence texts of the components Zelvaro is built with from the Debian packages
# of this machine into res/licencje/, where the technologies window finds them (embedded).
# Run again after the packages change: bash tools/licencje.sh
set -euo pipefail
cd "$(dirname "$0")/.."
cel=res/licencje
kopiuj() { # package-or-path file
    local z=$1
    [ -f "$z" ] || z=/usr/share/doc/$1/copyright
    [ -f "$z" ] || { echo "licencje.sh: $z is missing (install the package)" >&2; exit 1; }
    cp "$z" "$cel/$2"
}
kopiuj libstdc++6 gcc.txt
kopiuj libqt6core6 qt6.txt
kopiuj nlohmann-json3-dev nlohmann-json.txt
kopiuj libsimdjson14 simdjson.txt
kopiuj libzip4 libzip.txt
kopiuj zlib1g zlib.txt
kopiuj libsdl2-2.0-0 sdl2.txt
kopiuj /usr/share/common-licenses/GPL-3 gpl-3.txt
kopiuj /usr/share/common-licenses/LGPL-3 lgpl-3.txt
kopiuj /usr/share/common-licenses/Apache-2.0 apache-2.0.txt
