#!/bin/sh
# The Linux program asks libX11 for nothing of its resource manager: Xrm's
# parser loads Xlib's locale database at every start, and the one resource
# the program reads is found by our own reader.
set -eu
program=$1
found=$(nm -D --undefined-only "$program" | awk '{ print $NF }' | grep '^Xrm' || true)
if [ -n "$found" ]; then
  echo "$program imports Xlib's resource manager: $found" >&2
  exit 1
fi
