#!/bin/sh
# The pictures that no start reads (the song screens, the About face) lie in a
# section of their own, inside a read-only segment of the Linux program: a
# start maps none of their pages, and once the song window has closed the
# program can let their pages go (LetPagesGo acts on read-only segments alone).
set -eu
program=$1
shift
if ! nm "$program" >/dev/null 2>&1; then
  echo "$program has no symbols to check" >&2
  exit 77
fi
set -- $(readelf -SW "$program" | sed 's/^ *\[ *[0-9]*\] *//' | awk '$1 == ".paxte_unread" { print $3, $5 }') "$@"
if [ $# -lt 2 ] || [ "$1" = "${1#0}" ]; then
  echo "$program has no .paxte_unread section" >&2
  exit 1
fi
start=$((0x$1))
end=$((start + 0x$2))
shift 2
# The segment that holds the section: read-only, not executable, not written.
flags=none
while read -r type offset at physical filesize memsize rest; do
  [ "$type" = LOAD ] || continue
  # The flags are the words before the alignment: R, R E, RW.
  if [ $((at)) -le $start ] && [ $end -le $((at + memsize)) ]; then flags=$(echo $rest | sed 's/ [^ ]*$//'); fi
done <<EOF2
$(readelf -lW "$program")
EOF2
if [ "$flags" != R ]; then
  echo ".paxte_unread of $program lies in a segment of flags \"$flags\", not a read-only one" >&2
  exit 1
fi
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
