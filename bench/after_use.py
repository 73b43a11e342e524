#!/usr/bin/env python3
"""The memory-after-use bench of scripts/bench.

  after_use.py PROGRAM FLOOR HOLD_BYTES [CLICKS [OPENINGS]]

Starts PROGRAM (the real launcher, from its program folder) on $DISPLAY,
reads its resident and private dirty memory once its main window shows,
drives CLICKS releases on the mode bar (1000) and OPENINGS openings and
closings of the song window (100) with xdotool, reads the memory again, and
compares both with FLOOR (floor_window --hold HOLD_BYTES: the bare Xlib
window holding as many bytes of pictures as the launcher keeps at rest).
The memory is read from /proc/PID/smaps_rollup, so this script's own size
counts for nothing.
"""
import subprocess
import sys
import time

MAIN = "frm_main"
MODE_BAR = (150, 50)   # a release here steps the mode
SONG_BAR = (120, 30)   # a release here opens the song window
WAIT = 120.0  # 1000 clicks go before the first opening, on a busy machine


def xdotool(*args, check=True):
    done = subprocess.run(["xdotool", *map(str, args)], capture_output=True, text=True)
    if check and done.returncode != 0:
        sys.exit(f"after_use: xdotool {' '.join(map(str, args))} failed: {done.stderr.strip()}")
    return done.stdout.split()


def visible_windows(pid, *name):
    search = ["xdotool", "search", "--onlyvisible", "--pid", str(pid)]
    if name:
        search += ["--name", f"^{name[0]}$"]
    return subprocess.run(search, capture_output=True, text=True).stdout.split()


def song_window(pid, main):
    """The program's visible window other than the main one."""
    others = [w for w in visible_windows(pid) if w != main]
    return others[0] if others else None


def until(check, what):
    end = time.monotonic() + WAIT
    while time.monotonic() < end:
        value = check()
        if value:
            return value
        time.sleep(0.01)
    sys.exit(f"after_use: {what} did not happen within {WAIT:.0f} s")


def memory(pid):
    """Resident and private dirty memory in KiB."""
    fields = {}
    with open(f"/proc/{pid}/smaps_rollup") as f:
        for line in f:
            parts = line.split()
            if len(parts) == 3 and parts[2] == "kB":
                fields[parts[0].rstrip(":")] = int(parts[1])
    return fields["Rss"], fields["Private_Dirty"]


def click(wid, point, button=1):
    xdotool("mousemove", "--window", wid, *point)
    xdotool("click", button)


def drive(pid, wid, clicks, openings):
    xdotool("mousemove", "--window", wid, *MODE_BAR)
    xdotool("click", "--repeat", clicks, "--delay", 2, 1)
    for _ in range(openings):
        click(wid, SONG_BAR)
        songs = until(lambda: song_window(pid, wid), "the song window's showing")
        click(songs, (10, 10), button=3)
        until(lambda: song_window(pid, wid) is None, "the song window's closing")
    # Every click has been handled once the last close is seen; the mode
    # clicks went before it on the same connection.


def main(argv):
    if len(argv) < 4:
        sys.exit(__doc__)
    program, floor, hold = argv[1], argv[2], argv[3]
    clicks = int(argv[4]) if len(argv) > 4 else 1000
    openings = int(argv[5]) if len(argv) > 5 else 100
    launcher = subprocess.Popen([program])
    floor_run = None
    try:
        wid = until(lambda: (visible_windows(launcher.pid, MAIN) or [None])[0],
                    "the main window's showing")
        start = memory(launcher.pid)
        drive(launcher.pid, wid, clicks, openings)
        after = memory(launcher.pid)
        floor_run = subprocess.Popen([floor, "--hold", hold], stdout=subprocess.PIPE, text=True)
        floor_run.stdout.readline()
        base = memory(floor_run.pid)
    finally:
        launcher.terminate()
        launcher.wait()
        if floor_run is not None:
            floor_run.terminate()
            floor_run.wait()
    print(f"Memory after use ({clicks} mode-bar clicks, {openings} song-window openings), KiB:")
    print(f"  paxte at start:   resident {start[0]:6}, private dirty {start[1]:6}")
    print(f"  paxte after use:  resident {after[0]:6}, private dirty {after[1]:6}")
    print(f"  floor-xlib with {int(hold) // 1024} KiB of pictures: resident {base[0]:6}, "
          f"private dirty {base[1]:6}")
    print(f"  ratio after use / floor: resident {after[0] / base[0]:.2f}, "
          f"private dirty {after[1] / base[1]:.2f}; growth after / start: "
          f"{after[0] / start[0]:.2f} resident, {after[1] / start[1]:.2f} private dirty")


if __name__ == "__main__":
    main(sys.argv)
