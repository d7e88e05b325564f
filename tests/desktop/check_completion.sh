#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The shell completion as bash runs it for a half-typed command line: usage: check_completion.sh
# <completion file> <program>. Each case is a command line and the words it must offer.
set -uo pipefail
completion=$1
program=$2
source /usr/share/bash-completion/bash_completion || exit 1
source "$completion" || exit 1

# Completes the words (the last one half typed) as bash would and prints what is offered.
offered() {
    COMP_WORDS=("$program" "$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE="${COMP_WORDS[*]}"
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    _kurvix "$program" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    [ ${#COMPREPLY[@]} -eq 0 ] || printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' '
}

failures=0
expect() {
    local want=$1
    shift
    local got
    got=$(offered "$@")
    if [ "$got" != "$want" ]; then
        echo "FAIL: kurvix $* offers '$got', expected '$want'"
        failures=$((failures + 1))
    fi
}

expect '--tool ' --to
expect '--help --help-all --help-fields ' --he
expect 'cosphi cycloid ' --tool c
expect 'cosphi cycloid lissajous parabola rlc ' --help-fields ''
expect 'de en ' --language ''
# The fields come from the program itself, for the tool named before.
expect 'SLEAbstand= SLEDurchlauf= SLEFest= SLEPause= SLERoll= ' --tool cycloid --set SLE
expect 'hslPhase= ' --draw --tool cosphi --set hslP
expect '' --set SLE

[ $failures -eq 0 ] && echo "ok: the completion offers options, tools, languages and fields"
exit $failures
