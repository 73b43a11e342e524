#!/bin/sh
# The functions that a start runs (app/start_order.txt) lie together at the
# front of the Linux program's code with the C runtime's entry: no other
# function lies among them but the static initialisers, which are laid there
# with them.
set -eu
program=$1
order=$2
if ! nm "$program" >/dev/null 2>&1; then
  echo "$program has no symbols to check" >&2
  exit 77
fi
# nm writes addresses as hex numbers of one width, so they compare as text
# (made text by a prefix: awk would read 0000021e00 as a number, 21).
nm --defined-only "$program" | awk -v order="$order" '
  BEGIN {
    # The C runtime runs its entry and its own start functions at every start.
    split("_start deregister_tm_clones register_tm_clones __do_global_dtors_aux frame_dummy", runtime, " ")
    for (i in runtime) start[runtime[i]] = 1
    while ((getline name < order) > 0) {
      start[name] = 1
      base = name
      if (sub(/C1E/, "C2E", base) || sub(/D1E/, "D2E", base)) start[base] = 1
    }
  }
  $2 ~ /^[tTW]$/ {
    at = "@" $1
    if ($3 in start) {
      held++
      startAt[at] = 1
      if (first == "" || at < first) first = at
      if (at > last) last = at
    } else if ($3 !~ /^_GLOBAL__sub_I_/) {
      other[$3] = at
    }
  }
  END {
    if (held == 0) { print "none of the start functions is in the program"; exit 1 }
    for (name in other) {
      at = other[name]
      if (at > first && at < last && !(at in startAt)) { print name " lies among the start functions"; bad++ }
    }
    exit bad > 0
  }' >&2
