#!/bin/sh
# The requests the Linux program waits on before its first face, counted on a
# bare X server (no window manager: only what the program asks by itself, in
# an order its own requests fix). Each is a round trip or part of a batch.
# usage: program_replies.sh PROGRAM COUNTER_LIBRARY DEMO_FOLDER MOST
set -eu
program=$1
counter=$2
demo=$3
most=$4
. "$(dirname "$0")/bare_server.sh"
PAXTE_REPLY_COUNT="$work/count" LD_PRELOAD="$counter" "$work/program/paxte"
count=$(cat "$work/count")
echo "$count replies before the first face (at most $most)"
if [ "$count" -gt "$most" ]; then
  echo "$program waits on $count replies before its first face, more than $most" >&2
  exit 1
fi
