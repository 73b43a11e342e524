#!/bin/sh
# The C++ runtime linked into the Linux program brings only what the program
# calls: no stream or locale code (the paths' conversions name them, and the
# unused sections go at link time).
set -eu
program=$1
if ! nm "$program" >/dev/null 2>&1; then
  echo "$program has no symbols to check" >&2
  exit 77
fi
found=$(nm -C "$program" | grep -E ' [TtWw] (std::locale::locale\(|std::basic_ostream<|std::basic_filebuf<|std::ios_base::Init)' || true)
if [ -n "$found" ]; then
  echo "$program holds stream or locale code:" >&2
  echo "$found" | head -n 10 >&2
  exit 1
fi
