#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it: tools/run.sh [project.zelv]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/tools/deps.sh"
bash "$top/tools/build.sh" "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
args=()
[ $# -gt 0 ] && args=("$(realpath -m "$1")")
exec "$top/build/zelvaro" "${args[@]}"
