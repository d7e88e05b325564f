#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs each fuzzer for the given number of seconds on a copy of its committed seed corpus, so that a
# run never changes the repository. Fails on the first fuzzer that finds a fault. A fuzzer with a third
# field (name:seeds:inputs) runs until it has tried that many inputs instead, within ten minutes.
set -uo pipefail
build=$(cd "$1" && pwd)
seconds=$2
top=$(cd "$(dirname "$0")/.." && pwd)

for entry in number:number pixels:clip replay:replay lesson:lesson:1000000 commandline:commandline; do
    IFS=: read -r fuzzer seeds inputs <<<"$entry"
    if [ -n "$inputs" ]; then
        limit=(-runs="$inputs" -max_total_time=600)
    else
        limit=(-max_total_time="$seconds")
    fi
    corpus=$build/corpus-$fuzzer
    rm -rf "$corpus" && mkdir -p "$corpus" && cp "$top/tests/fuzz/corpus/$seeds"/* "$corpus/"
    log=$build/fuzz_$fuzzer.log
    "$build/tests/fuzz/fuzz_$fuzzer" "${limit[@]}" -print_final_stats=1 -artifact_prefix="$build/" "$corpus" >"$log" 2>&1
    status=$?
    runs=$(grep -m1 'stat::number_of_executed_units' "$log" | awk '{print $2}')
    if [ $status -ne 0 ]; then
        echo "fuzz_$fuzzer found a fault (see $log):"
        grep -E 'ERROR|SUMMARY|runtime error|Test unit written' "$log"
        exit 1
    fi
    echo "fuzz_$fuzzer: ${runs:-?} inputs in $(grep -m1 'Done [0-9]* runs in' "$log" | awk '{print $5}') s, no fault"
done
