#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a normal build
# and one under AddressSanitizer and UndefinedBehaviorSanitizer (any report fails).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
bash tools/deps.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

run_suite() { # name dir cmake-options...
    local name=$1 dir=$2; shift 2
    echo "== $name build"
    bash tools/build.sh "$dir" "$@" 2>&1 | tail -n 3
    echo "== $name tests"
    ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

run_suite normal build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELVARO_SANITIZE=OFF
run_suite sanitizer build/asan -DCMAKE_BUILD_TYPE=Debug -DZELVARO_SANITIZE=ON -DZELVARO_BENCH=OFF
echo "== all tests passed in both builds"
