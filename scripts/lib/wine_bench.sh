# Sourced by scripts/bench: the Windows program's start-up under wine64, in a
# prefix of the bench's own under the build folder, against a bare Win32
# window, and its memory after 100 song-window openings, on the X server and
# cores that the script has set up.
#   paxte_wine_bench ROOT MEASURE RUNS
# MEASURE is paxte_measure_run; both programs are measured through it as
# wine64 processes, so wine's own start is in the floor as in the program.

paxte_wine_bench() {
  local root=$1 measure=$2 runs=$3
  local build="$root/build/win64" wine64=/usr/lib/wine/wine64
  if ! command -v x86_64-w64-mingw32-g++-posix >/dev/null || [ ! -x "$wine64" ]; then
    echo "  skipped: mingw-w64 for x86_64 or $wine64 is not installed"
    return 0
  fi
  cmake --preset win64 >/dev/null
  cmake --build --preset win64 -j2 --target paxte paxte_first_paint paxte_floor_win32 >/dev/null

  # The program from a folder of its own with the demo step lists, the floor
  # beside it; the settings as the Linux runs have them.
  local work
  work=$(mktemp -d)
  cp "$build/paxte.exe" "$build/bench/paxte_first_paint.exe" "$build/bench/paxte_floor_win32.exe" \
    "$root"/demo/paxte_*.ini "$work/"
  # As scripts/wine sets them, for the runs that start wine64 themselves.
  export WINEPREFIX="$build/bench-wineprefix" WINEDEBUG=-all WINEARCH=win64
  export WINEDLLOVERRIDES=mscoree,mshtml=
  "$root/scripts/wine" reg add 'HKCU\Software\Halvoria\PAXTE' /f >/dev/null 2>&1
  local pair
  for pair in Top=40 Left=60 Song=3 Mode=1 Rank=2 ZOBAer=1 LastVer=1; do
    "$root/scripts/wine" reg add 'HKCU\Software\Halvoria\PAXTE' /v "${pair%%=*}" /t REG_SZ \
      /d "${pair#*=}" /f >/dev/null 2>&1
  done
  # One wineserver (and its desktop process) for every run, started before
  # the first: its start belongs to no program's. The one that served the
  # settings ends first, being no persistent one.
  "$root/scripts/wine" --wineserver -w
  "$root/scripts/wine" --wineserver -p
  local paxte="$work/paxte_first_paint.exe" floor="$work/paxte_floor_win32.exe"
  (cd "$work" && "$wine64" "$paxte" && "$wine64" "$floor")
  (cd "$work" && hyperfine -N --style basic --warmup 2 --runs "$runs" \
    --export-json "$work/hyperfine.json" -n paxte "$wine64 $paxte" \
    -n floor-win32 "$wine64 $floor" >"$work/hyperfine.txt" 2>&1)
  (cd "$work" && python3 "$root/bench/ratios.py" startup "$measure" "$runs" "$work/hyperfine.json" \
    "paxte=$wine64 $paxte" "floor-win32=$wine64 $floor")
  echo
  python3 "$root/bench/win32/after_use.py" "$wine64" "$work/paxte.exe" 100
  "$root/scripts/wine" --wineserver -k || true
  unset WINEPREFIX WINEDEBUG WINEARCH WINEDLLOVERRIDES
  rm -rf "$work"
}
