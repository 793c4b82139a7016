#!/usr/bin/env bash
# Formats the C++ sources with .clang-format: tools/format.sh [--check]
# With --check nothing is changed; any file that needs formatting is named and the exit is 1.
set -euo pipefail
cd "$(dirname "$0")/.."
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t pliki < <(git ls-files -co --exclude-standard -- '*.cpp' '*.h')
else
    mapfile -t pliki < <(find source tests bench tools -name '*.cpp' -o -name '*.h')
fi
if [ "${1:-}" = "--check" ]; then
    if ! wynik=$(clang-format --dry-run --Werror "${pliki[@]}" 2>&1); then
        grep -oE '^[^:]+:[0-9]+:[0-9]+: error' <<<"$wynik" | cut -d: -f1 | sort -u | sed 's/$/: not formatted (tools\/format.sh formats it)/'
        exit 1
    fi
else
    clang-format -i "${pliki[@]}"
fi
