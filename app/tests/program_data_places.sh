#!/bin/sh
# Where the Linux program keeps its read-only data: what a start reads lies
# before the code, beside the headers, and the pictures that no start reads
# (the song screens, the About face) lie after the code in a section of their
# own, so that a start maps none of their pages.
set -eu
program=$1
shift
if ! nm "$program" >/dev/null 2>&1; then
  echo "$program has no symbols to check" >&2
  exit 77
fi
address() { readelf -SW "$program" | awk -v name="$1" '$2 == name { print $4 }'; }
rodata=$(address .rodata)
text=$(address .text)
unread=$(address .paxte_unread)
if [ -z "$rodata" ] || [ -z "$text" ] || [ $((0x$rodata)) -gt $((0x$text)) ]; then
  echo "the read-only data of $program does not lie before its code" >&2
  exit 1
fi
if [ -n "$unread" ] && [ $((0x$unread)) -lt $((0x$text)) ]; then
  echo ".paxte_unread lies before the code of $program" >&2
  exit 1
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
