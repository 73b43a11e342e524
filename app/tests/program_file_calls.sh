#!/bin/sh
# The Linux program's own file-system calls up to its first face, traced on a
# bare X server: on slow storage (a network home, a busy disk) each one waits.
# A start makes no folder, and each file it reads (the settings file and the
# three lists) costs four calls: open, fstat, one read, close.
# usage: program_file_calls.sh PROGRAM STOP_LIBRARY DEMO_FOLDER
set -eu
program=$1
stop=$2
demo=$3
if ! command -v strace >/dev/null 2>&1; then
  echo "skipped: strace is not installed (scripts/setup installs it)" >&2
  exit 77
fi
. "$(dirname "$0")/bare_server.sh"
PAXTE_REPLY_COUNT="$work/count" strace -f -yy -o "$work/trace" -E LD_PRELOAD="$stop" \
  "$work/program/paxte"
status=0
made=$(grep -E '^[0-9]+ +mkdir' "$work/trace" || true)
if [ -n "$made" ]; then
  echo "the start makes folders:" >&2
  echo "$made" >&2
  status=1
fi
for file in config/Halvoria/PAXTE.ini program/paxte_10.ini program/paxte_15.ini program/paxte_20.ini; do
  calls=$(grep -F "$work/$file" "$work/trace" | sed -E 's/^[0-9]+ +([a-z0-9_]+)\(.*/\1/' | tr '\n' ' ')
  if [ "$calls" != "openat newfstatat read close " ]; then
    echo "$file costs the calls: $calls" >&2
    status=1
  fi
done
exit $status
