#!/bin/sh
# The Linux program needs libX11 and the C library alone: each library more
# is loaded, relocated and partly resident at every start. The arguments
# after the program are the libraries allowed, as the start of their names.
set -eu
program=$1
shift
needed=$(objdump -p "$program" | awk '$1 == "NEEDED" { print $2 }')
if [ -z "$needed" ]; then
  echo "$program lists no libraries: is it a dynamic program?" >&2
  exit 1
fi
status=0
for library in $needed; do
  allowed=no
  for prefix in "$@"; do
    case $library in "$prefix"*) allowed=yes ;; esac
  done
  if [ "$allowed" = no ]; then
    echo "$program needs $library, beyond what it may load: $*" >&2
    status=1
  fi
done
exit $status
