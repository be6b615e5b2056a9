# Sourced by the bench scripts (tools/bench-wine, bench/quarnis_observations): one side of a bench
# (a program whose output gives the figures) is run by `side`, and its figures are taken by
# `figures`. A side that exits non-zero, or prints none of the figures looked for, ends the bench
# with exit status 1 and that side's own words (its last lines, its error stream too), so a bench
# never prints the other side's figures alone as if it had passed.
#
#   side LABEL OUT COMMAND [ARGS...]   runs COMMAND, its standard output into the file OUT (carriage
#                                      returns dropped) and its error stream into OUT.err
#   figures LABEL OUT PATTERN          prints the lines of OUT that match PATTERN (grep -E)
#
# Both end the script that calls them: call them in its own shell, never inside $( ) or a pipe.

bench_side_failed() {
    echo "bench: $1 $3; its own words:" >&2
    tail -n 40 "$2" >&2 2>/dev/null
    [ -s "$2.err" ] && tail -n 40 "$2.err" >&2
    exit 1
}

side() {
    side_label=$1
    side_out=$2
    shift 2
    # A pipe's status is its last command's: the side's own comes back through a file.
    # (An if, so that a caller's set -e does not end the pipe before the status is written.)
    { if "$@" 2>"$side_out.err"; then s=0; else s=$?; fi; echo "$s" >"$side_out.status"; } | tr -d '\r' >"$side_out"
    side_status=$(cat "$side_out.status")
    rm -f "$side_out.status"
    [ "$side_status" = 0 ] || bench_side_failed "$side_label" "$side_out" "ended with exit status $side_status"
}

figures() {
    grep -E "$3" "$2" || bench_side_failed "$1" "$2" "printed no figure (no line matching '$3')"
}
