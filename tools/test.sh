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

# Every skipped test with its reason, from the suites' XML reports; under CI none may skip.
report_skipped() { # xml-dir
    local list count
    compgen -G "$1/*.xml" >/dev/null || { echo "no test reports in $1" >&2; return 1; }
    list=$(awk '
        /<testcase / { match($0, / name="[^"]*"/); n = substr($0, RSTART + 7, RLENGTH - 8)
                       match($0, / classname="[^"]*"/); c = substr($0, RSTART + 12, RLENGTH - 13) }
        /<skipped message="/ { m = $0; sub(/.*<skipped message="/, "", m); sub(/".*/, "", m)
                               gsub(/&#x0A;/, " ", m); gsub(/&quot;/, "\"", m); gsub(/&apos;/, "\047", m)
                               gsub(/&lt;/, "<", m); gsub(/&gt;/, ">", m); gsub(/&amp;/, "\\&", m)
                               print "  " c "." n ": " m }' "$1"/*.xml)
    count=$(printf '%s' "$list" | grep -c . || true)
    echo "skipped: $count"
    [ -z "$list" ] || printf '%s\n' "$list"
    if [ "${CI:-}" = true ] && [ "$count" -ne 0 ]; then
        echo "tests may not skip in CI" >&2
        return 1
    fi
}

run_suite() { # name dir cmake-options...
    local name=$1 dir=$2; shift 2
    echo "== $name build"
    bash tools/build.sh "$dir" "$@" 2>&1 | tail -n 3
    echo "== $name tests"
    local xml=$top/$dir/gtest-xml
    rm -rf "$xml"
    GTEST_OUTPUT="xml:$xml/" ctest --test-dir "$dir" --output-on-failure -j "$jobs"
    report_skipped "$xml"
}

# -g1: line tables and function names, enough for readable reports, and quicker to build.
run_suite normal build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" -DZELVARO_SANITIZE=OFF
run_suite sanitizer build/asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DZELVARO_SANITIZE=ON -DZELVARO_BENCH=OFF -DZELVARO_WERROR=ON
echo "== all tests passed in both builds"
