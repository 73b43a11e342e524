#!/usr/bin/env bash
# The committed pictures must be exactly what make_assets.py draws from skin.json
# and the program's own layout in ui/, so a place moved in one is moved in both.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
/usr/bin/python3 "$here/make_assets.py" "$out" >/dev/null
status=0
for f in "$out"/*; do
  name=$(basename "$f")
  if ! cmp -s "$f" "$here/$name"; then
    echo "assets/$name differs from what make_assets.py draws" >&2
    status=1
  fi
done
exit $status
