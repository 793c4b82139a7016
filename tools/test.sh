#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a normal build
# and one under AddressSanitizer and UndefinedBehaviorSanitizer (any report fails).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
bash tools/deps.sh
export QT_QPA_PLATFORM=offscreen

echo "== format check"
bash tools/format.sh --check
jobs=$(nproc)

run_suite() { # name dir cmake-options...
    local name=$1 dir=$2; shift 2
    echo "== $name build"
    bash tools/build.sh "$dir" "$@" 2>&1 | tail -n 3
    echo "== $name tests"
    # Each CTest entry writes its own report there, CTest its own list of the entries.
    local xml=$top/$dir/test-reports
    rm -rf "$xml" && mkdir -p "$xml"
    ZELVARO_TEST_REPORTS=$xml ctest --test-dir "$dir" --output-on-failure -j "$jobs" --output-junit "$xml/ctest.junit.xml"
    bash tools/report_skipped.sh "$xml"
}

# -g1: line tables and function names, enough for readable reports, and quicker to build.
run_suite normal build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" -DZELVARO_SANITIZE=OFF
run_suite sanitizer build/asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DZELVARO_SANITIZE=ON -DZELVARO_BENCH=OFF -DZELVARO_WERROR=ON
echo "== all tests passed in both builds"
