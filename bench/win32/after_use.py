#!/usr/bin/env python3
"""The Windows program's memory after use, under wine64, for scripts/bench.

  after_use.py WINE64 PROGRAM [OPENINGS]

Starts PROGRAM (paxte.exe, from its program folder) under WINE64 on
$DISPLAY, reads its resident and private dirty memory once its main window
shows, while the song window is first shown, and after OPENINGS (100)
openings and closings of the song window driven as bench/after_use.py drives
the Linux program. A hidden song window keeps neither its face nor its
decoded screens, so the private memory after use is about the start's.
"""
import os
import subprocess
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
import after_use as drive  # noqa: E402

# wine maps the window's pages some moments after it shows.
SETTLE = 2.0


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__)
    wine64, program = argv[1], argv[2]
    openings = int(argv[3]) if len(argv) > 3 else 100
    launcher = subprocess.Popen([wine64, program], cwd=os.path.dirname(program))
    try:
        def only_window():
            windows = drive.visible_windows(launcher.pid)
            return windows[0] if len(windows) == 1 else None
        main_window = drive.until(only_window, "the main window's showing")
        time.sleep(SETTLE)
        start = drive.memory(launcher.pid)
        shown = None
        for _ in range(openings):
            drive.click(main_window, drive.SONG_BAR)
            songs = drive.until(lambda: drive.song_window(launcher.pid, main_window),
                                "the song window's showing")
            if shown is None:
                time.sleep(SETTLE)
                shown = drive.memory(launcher.pid)
            drive.click(songs, (10, 10), button=3)
            drive.until(lambda: drive.song_window(launcher.pid, main_window) is None,
                        "the song window's closing")
        time.sleep(SETTLE)
        after = drive.memory(launcher.pid)
    finally:
        launcher.terminate()
        launcher.wait()
    print(f"Memory of paxte.exe under wine ({openings} song-window openings), KiB:")
    print(f"  at start:                 resident {start[0]:6}, private dirty {start[1]:6}")
    print(f"  song window first shown:  resident {shown[0]:6}, private dirty {shown[1]:6}")
    print(f"  after use:                resident {after[0]:6}, private dirty {after[1]:6}")
    print(f"  growth after / start: resident {after[0] / start[0]:.2f}, "
          f"private dirty {after[1] / start[1]:.2f}")


if __name__ == "__main__":
    main(sys.argv)
