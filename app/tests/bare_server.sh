# Sourced by the program's black-box checks: a program folder in a fresh
# temporary folder ($work/program, the program and the demo lists beside it),
# a stored place and choice as a second start has them, and a bare X server
# (no window manager) on $DISPLAY. Both go when the calling script exits.
# The caller sets $program and $demo (the demo lists' folder) first; without
# Xvfb it exits 77, a skip.
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "skipped: Xvfb is not installed (scripts/setup installs it)" >&2
  exit 77
fi
work=$(mktemp -d)
server=
trap '[ -n "$server" ] && kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/program" "$work/config/Halvoria"
cp "$program" "$work/program/"
# A folder without the lists makes a start that shows an error box at once.
for list in "$demo"/paxte_*.ini; do
  if [ -e "$list" ]; then cp "$list" "$work/program/"; fi
done
printf '[PAXTE]\r\nTop=40\r\nLeft=60\r\nSong=3\r\nMode=1\r\nRank=2\r\nZOBAer=1\r\nLastVer=1\r\n' \
  >"$work/config/Halvoria/PAXTE.ini"
# Xvfb picks a free display and writes its number to fd 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
server=$!
i=0
while [ ! -s "$work/display" ] && [ $i -lt 300 ] && kill -0 "$server" 2>/dev/null; do
  sleep 0.1
  i=$((i + 1))
done
if [ ! -s "$work/display" ]; then
  echo "Xvfb did not start" >&2
  exit 1
fi
DISPLAY=":$(head -n 1 "$work/display")"
XDG_CONFIG_HOME="$work/config"
export DISPLAY XDG_CONFIG_HOME
