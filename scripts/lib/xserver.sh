# Sourced by the scripts: starts a private Xvfb with openbox as its window
# manager unless PAXTE_KEEP_DISPLAY=1 asks to use the DISPLAY already set.
# Both stop when the calling script exits.

paxte_start_xserver() {
  if [ "${PAXTE_KEEP_DISPLAY:-0}" = 1 ] && [ -n "${DISPLAY:-}" ]; then return 0; fi
  local n=$(( 90 + RANDOM % 400 ))
  while [ -e "/tmp/.X${n}-lock" ]; do n=$(( n + 1 )); done
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  PAXTE_XVFB_PID=$!
  export DISPLAY=":$n"
  local i
  for i in $(seq 1 100); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.1
  done
  xdotool getdisplaygeometry >/dev/null 2>&1 || { echo "Xvfb did not start on $DISPLAY" >&2; return 1; }
  openbox --sm-disable >/dev/null 2>&1 &
  PAXTE_WM_PID=$!
  # openbox is ready once it owns the window-manager selection.
  for i in $(seq 1 100); do
    wmctrl -m >/dev/null 2>&1 && break
    sleep 0.1
  done
  trap paxte_stop_xserver EXIT
}

paxte_stop_xserver() {
  [ -n "${PAXTE_WM_PID:-}" ] && kill "$PAXTE_WM_PID" 2>/dev/null
  [ -n "${PAXTE_XVFB_PID:-}" ] && kill "$PAXTE_XVFB_PID" 2>/dev/null
  wait 2>/dev/null
  return 0
}
