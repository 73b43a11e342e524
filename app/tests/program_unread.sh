#!/bin/sh
# The pictures that no start reads (the song screens, the About face) lie in
# the section kept apart from the data a start reads, so that a start maps
# none of their pages.
set -eu
program=$1
shift
if ! nm "$program" >/dev/null 2>&1; then
  echo "$program has no symbols to check" >&2
  exit 77
fi
set -- $(readelf -SW "$program" | awk '$2 == ".paxte_unread" { print $4, $6 }') "$@"
if [ $# -lt 2 ] || [ "$1" = "${1#0}" ]; then
  echo "$program has no .paxte_unread section" >&2
  exit 1
fi
start=$((0x$1))
end=$((start + 0x$2))
shift 2
bad=0
for picture in "$@"; do
  at=$(nm --defined-only "$program" | awk -v name="k_${picture}E" 'index($3, name) { print $1 }')
  if [ -z "$at" ]; then
    echo "$picture is not in the program" >&2
    bad=1
  elif [ $((0x$at)) -lt $start ] || [ $((0x$at)) -ge $end ]; then
    echo "$picture lies outside .paxte_unread" >&2
    bad=1
  fi
done
exit $bad
