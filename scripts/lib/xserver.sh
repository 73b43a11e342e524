# Sourced by the scripts: starts a private Xvfb with openbox as its window
# manager unless PAXTE_KEEP_DISPLAY=1 asks to use the DISPLAY already set.
# Both stop when the calling script exits, after what its own exit trap does.

paxte_start_xserver() {
  if [ "${PAXTE_KEEP_DISPLAY:-0}" = 1 ] && [ -n "${DISPLAY:-}" ]; then return 0; fi
  # Xvfb picks a free display itself and writes its number to fd 3, so a
  # display that someone else holds is never mistaken for ours.
  local numfile
  numfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$numfile" >/dev/null 2>&1 &
  PAXTE_XVFB_PID=$!
  local i
  for i in $(seq 1 300); do
    [ -s "$numfile" ] && break
    kill -0 "$PAXTE_XVFB_PID" 2>/dev/null || break
    sleep 0.1
  done
  if [ ! -s "$numfile" ]; then
    echo "Xvfb did not start" >&2
    rm -f "$numfile"
    return 1
  fi
  export DISPLAY=":$(head -n 1 "$numfile")"
  rm -f "$numfile"
  # Added to whatever the caller already does on exit, not in its place.
  local previous
  previous=$(trap -p EXIT | sed -e "s/^trap -- '//" -e "s/' EXIT\$//")
  trap "paxte_stop_xserver${previous:+; $previous}" EXIT
  openbox --sm-disable >/dev/null 2>&1 &
  PAXTE_WM_PID=$!
  # openbox is ready once it owns the window-manager selection; on a busy
  # machine that can take several seconds, so it gets thirty.
  for i in $(seq 1 300); do
    wmctrl -m >/dev/null 2>&1 && return 0
    kill -0 "$PAXTE_WM_PID" 2>/dev/null || break
    sleep 0.1
  done
  echo "openbox did not start on $DISPLAY" >&2
  return 1
}

paxte_stop_xserver() {
  [ -n "${PAXTE_WM_PID:-}" ] && kill "$PAXTE_WM_PID" 2>/dev/null
  [ -n "${PAXTE_XVFB_PID:-}" ] && kill "$PAXTE_XVFB_PID" 2>/dev/null
  wait 2>/dev/null
  return 0
}
