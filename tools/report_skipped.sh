#!/usr/bin/env bash
# report_skipped.sh DIR: lists every test that did not run, with its reason, from the XML
# reports in DIR: each suite's GoogleTest report (tests skipped inside it, DISABLED_ tests)
# and CTest's JUnit report (entries that CTest skipped or that are disabled). Prints
# "skipped: N" and the list; under CI=true any skip fails.
set -euo pipefail
dir=$1
compgen -G "$dir/*.xml" >/dev/null || { echo "no test reports in $dir" >&2; exit 1; }
# A test case counts when it was skipped (GoogleTest's result "skipped"), not run at all
# (status "notrun": disabled in GoogleTest, skipped by CTest; or "run" without a start time:
# GoogleTest's global set-up skipped) or disabled in CTest (status "disabled"). Its reason
# is the message of its <skipped> element, else "skipped", "never started" or "disabled".
list=$(awk '
    function attr(s, a) {
        if (!match(s, " " a "=\"[^\"]*\"")) return ""
        return substr(s, RSTART + length(a) + 3, RLENGTH - length(a) - 4)
    }
    function text(m) {
        gsub(/&#x0A;/, " ", m); gsub(/&#x0D;/, "", m); gsub(/&quot;/, "\"", m); gsub(/&apos;/, "\047", m)
        gsub(/&lt;/, "<", m); gsub(/&gt;/, ">", m); gsub(/&amp;/, "\\&", m)
        return m
    }
    function report(reason) { print "  " name ": " reason; open = 0 }
    function unexplained() { report(skipped ? "skipped" : never ? "never started" : "disabled") }
    FNR == 1 { if (open) unexplained(); entry = "" }
    # A GoogleTest report is named after the CTest entry that wrote it.
    /<testsuites / { entry = FILENAME; sub(/.*\//, "", entry); sub(/\.xml$/, "", entry) }
    /<testcase / {
        if (open) unexplained()
        n = attr($0, "name"); c = attr($0, "classname")
        name = (c == "" || c == n) ? n : c "." n
        if (entry != "") name = name " (" entry ")"
        status = attr($0, "status")
        skipped = attr($0, "result") == "skipped"
        # Reported as run, but with no start time: a skip in the global set-up kept it from running.
        never = status == "run" && attr($0, "timestamp") ~ /^19(69-12-31|70-01-01)T/
        open = skipped || never || status == "notrun" || status == "disabled"
        if (open && $0 ~ /\/>[[:space:]]*$/) unexplained()
    }
    open && /<skipped/ { m = attr($0, "message"); report(m == "" ? "skipped" : text(m)) }
    open && /<\/testcase>/ { unexplained() }
    END { if (open) unexplained() }' "$dir"/*.xml)
count=$(printf '%s' "$list" | grep -c . || true)
echo "skipped: $count"
[ -z "$list" ] || printf '%s\n' "$list"
if [ "${CI:-}" = true ] && [ "$count" -ne 0 ]; then
    echo "tests may not skip in CI" >&2
    exit 1
fi
