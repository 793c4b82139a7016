#!/usr/bin/env bash
# sprawdz.sh COUNTER: the skipped-test counter of the test command against fixed reports.
# "pominiete" holds every kind of skip: one in each of two entries that run the same
# executable, DISABLED_ tests and suites, tests that a skip in the global set-up kept from
# starting, entries that CTest disabled or skipped (and a failed test that also skipped,
# which is a failure, not a skip); "czyste" a clean run.
set -uo pipefail
licznik=$1
tu=$(cd "$(dirname "$0")" && pwd)
bledy=0
zle() { echo "FAIL: $*" >&2; bledy=1; }

wynik=$(CI= bash "$licznik" "$tu/pominiete" 2>&1) || zle "skips outside CI must not fail"
diff -u "$tu/oczekiwane.txt" <(printf '%s\n' "$wynik") || zle "the list of skips differs"

wynik=$(CI=true bash "$licznik" "$tu/pominiete" 2>&1) && zle "skips in CI must fail"
grep -qx 'tests may not skip in CI' <<<"$wynik" || zle "no reason given for the failure in CI: $wynik"
grep -qx 'skipped: 9' <<<"$wynik" || zle "the count is not shown in CI: $wynik"

wynik=$(CI=true bash "$licznik" "$tu/czyste" 2>&1) || zle "a clean run fails in CI: $wynik"
[ "$wynik" = "skipped: 0" ] || zle "a clean run reports: $wynik"

pusty=$(mktemp -d)
trap 'rm -rf "$pusty"' EXIT
wynik=$(bash "$licznik" "$pusty" 2>&1) && zle "a run without reports must fail"
grep -q 'no test reports' <<<"$wynik" || zle "no reason given for a run without reports: $wynik"
exit $bledy
