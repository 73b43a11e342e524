# Sourced by scripts/bench: a second private X server that also listens on
# TCP, with openbox on it, and bench/delay_link in front of it on 127.0.0.1,
# holding every byte $1 ms in each direction (a round trip of twice that).
# Sets PAXTE_SLOW_DISPLAY (the display through the link, for the programs
# measured), PAXTE_SLOW_LOCAL (the same server straight, for the drivers)
# and PAXTE_SLOW_TURNS (the file the link appends each connection's turns
# to). All stop when the calling script exits.
# usage: paxte_start_slow_link DELAY_LINK_PROGRAM DELAY_MS

paxte_start_slow_link() {
  local program=$1 delay=$2 numfile i port display
  numfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -listen tcp -ac 3>"$numfile" >/dev/null 2>&1 &
  PAXTE_SLOW_XVFB_PID=$!
  for i in $(seq 1 300); do
    [ -s "$numfile" ] && break
    sleep 0.1
  done
  display=$(head -n 1 "$numfile")
  rm -f "$numfile"
  [ -n "$display" ] || { echo "Xvfb with TCP did not start" >&2; return 1; }
  PAXTE_SLOW_LOCAL=":$display"
  # The first display number above it whose port nobody holds.
  for port in $(seq $((6001 + display)) $((6100 + display))); do
    (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null || break
  done
  PAXTE_SLOW_TURNS=$(mktemp)
  "$program" "$port" $((6000 + display)) "$delay" "$PAXTE_SLOW_TURNS" &
  PAXTE_SLOW_LINK_PID=$!
  PAXTE_SLOW_DISPLAY="127.0.0.1:$((port - 6000))"
  DISPLAY=$PAXTE_SLOW_LOCAL openbox --sm-disable >/dev/null 2>&1 &
  PAXTE_SLOW_WM_PID=$!
  for i in $(seq 1 300); do
    DISPLAY=$PAXTE_SLOW_DISPLAY wmctrl -m >/dev/null 2>&1 && break
    sleep 0.1
  done
  local previous
  previous=$(trap -p EXIT | sed -e "s/^trap -- '//" -e "s/' EXIT\$//")
  trap "paxte_stop_slow_link${previous:+; $previous}" EXIT
  export PAXTE_SLOW_DISPLAY PAXTE_SLOW_LOCAL PAXTE_SLOW_TURNS
}

paxte_stop_slow_link() {
  kill "$PAXTE_SLOW_WM_PID" "$PAXTE_SLOW_LINK_PID" "$PAXTE_SLOW_XVFB_PID" 2>/dev/null
  rm -f "$PAXTE_SLOW_TURNS"
  return 0
}
