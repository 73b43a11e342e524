#!/bin/sh
# The Windows program as shipped stays under 1 MiB, and without the C++
# runtime's locale code: std::collate and the time facets are what import the
# C library's collation and time formatting, which the launcher never calls.
# Usage: windows_program_size.sh OBJDUMP PROGRAM
set -eu
objdump=$1
program=$2
most=1048576
size=$(wc -c <"$program")
status=0
if [ "$size" -ge "$most" ]; then
  echo "$program holds $size bytes, not under $most (1 MiB)" >&2
  status=1
fi
found=$("$objdump" -p "$program" | awk '$NF ~ /^(strcoll|strxfrm|wcscoll|wcsxfrm|strftime|wcsftime)$/ { print $NF }')
if [ -n "$found" ]; then
  echo "$program links the C++ runtime's locale code; it imports" $found >&2
  status=1
fi
exit $status
