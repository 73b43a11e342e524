#!/usr/bin/python3
"""Real-window roads of the Windows program under wine64.

Runs build/win64/paxte.exe from a throwaway program folder (three step lists,
a few step files and a recording stand-in viewer), drives it with xdotool in
the X server named by DISPLAY (openbox running), compares what is on screen
with the skin pictures, and reads the settings back from wine's registry.

Usage: tests/wine/roads.py [build folder [road ...]]   (default build/win64, every road)
"""

import os
import re
import shutil
import socket
import struct
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tests" / "window"))
import launcher_driver as driver  # noqa: E402
from launcher_driver import (  # noqa: E402
    LIST_FILES, LIST_SIZES, MAIN_SIZE, SONG_CAPTION, SONGS_SIZE, TITLE, XWindow, RoadFailure,
    exact, run, viewer_starts, windows_named)

WINE = str(ROOT / "scripts" / "wine")
ASSETS = ROOT / "assets"
KEY = r"HKCU\Software\Halvoria"
SECTION = KEY + r"\PAXTE"
SHOTS = Path(os.environ.get("PAXTE_SHOTS", tempfile.gettempdir())) / "paxte-wine-shots"
# wine starts and redraws more slowly than the Linux program.
WAIT = 15.0


def until(check, what):
    return driver.until(check, what, timeout=WAIT, interval=0.1)


def wine(*args, check=True):
    return run(WINE, *args, check=check)


# --- pictures -----------------------------------------------------------------

FACES = driver.Faces(ASSETS)


def skin(name):
    return FACES.picture(name)


def main_face(mode, rank, edition, status="ready", mark=None):
    """The composed main face, with the keyboard mark on `mark` (Faces.MARKS);
    the system stretches the song title, so the roads never compare it (any
    song will do)."""
    return FACES.main(1, mode, rank, edition, status, mark=mark)


SONG_TITLE = (106, 20, 305, 40)


def save_shot(name):
    SHOTS.mkdir(parents=True, exist_ok=True)
    run("import", "-window", "root", SHOTS / (name + ".png"), check=False)


def wait_shows(window, expected, what, ignore_song_title=False):
    window.wait_shows(expected, what, WAIT, SONG_TITLE if ignore_song_title else None)


# --- windows --------------------------------------------------------------------

def geometry(window):
    info = window.info()
    if not info:
        raise RoadFailure("%s is gone" % window.what)
    return (info["x"], info["y"]) + info["size"]


def visible_windows(title, what="the window"):
    return [XWindow(w, what) for w in windows_named(exact(title))]


def wait_window(title, size, what):
    def find():
        for window in visible_windows(title, what):
            info = window.info()
            if info and info["size"] == size:
                return window
        return None
    return until(find, what)


# --- the program folder -----------------------------------------------------------

# Entries that are not plain step-file names, by (edition, entry number).
MARKERS = {(3, 4): "rec", (3, 6): "none"}
# Step files that exist on disk (lower case: the viewer gets them upper-cased).
PRESENT = [(3, 1), (1, 52)]


def step_name(edition, n):
    return "steps\\e%d_%d.stp" % (edition, n)


def make_program_folder(build):
    folder = Path(tempfile.mkdtemp(prefix="paxte-wine-"))
    shutil.copy(build / "paxte.exe", folder / "paxte.exe")
    compile_windows("zoba.c", folder / "zoba.exe", "-mwindows")
    for edition in LIST_SIZES:
        (folder / LIST_FILES[edition]).write_bytes(list_bytes(edition))
    (folder / "steps").mkdir()
    for edition, n in PRESENT:
        (folder / "steps" / ("e%d_%d.stp" % (edition, n))).write_bytes(b"steps\r\n")
    return folder


def list_bytes(edition, entries=None, encoding="ascii"):
    """A step list of the program folder; `entries` maps entry numbers to other entries."""
    lines = [";PAXTE wine roads"]
    for n in range(1, LIST_SIZES[edition] + 1):
        entry = (entries or {}).get(n) or MARKERS.get((edition, n), step_name(edition, n))
        lines.append("%02d=" % (n % 100) + entry)
    return ("\r\n".join(lines) + "\r\n").encode(encoding)


def windows_path(path):
    return "Z:" + str(path).replace("/", "\\")


def starts(folder):
    return viewer_starts(folder / "zoba.log")


# --- settings ---------------------------------------------------------------------

def stored_settings():
    """Value name -> (type, data) of the section, or {} when it does not exist."""
    result = wine("reg", "query", SECTION, check=False)
    values = {}
    for line in result.stdout.splitlines():
        parts = line.split(None, 2)
        if len(parts) >= 2 and parts[1].startswith("REG_"):
            values[parts[0]] = (parts[1], parts[2].strip() if len(parts) > 2 else "")
    return values


def expect_settings(expected, what):
    got = stored_settings()
    want = {name: ("REG_SZ", text) for name, text in expected.items()}
    if got != want:
        raise RoadFailure("%s: the registry holds %s, expected %s" % (what, got, want))


def store(name, text, kind="REG_SZ"):
    wine("reg", "add", SECTION, "/v", name, "/t", kind, "/d", text, "/f")


def forget_settings():
    wine("reg", "delete", KEY, "/f", check=False)


# --- the launcher ---------------------------------------------------------------------

class Launcher:
    def __init__(self, folder, env=None, scale=1):
        """`env` adds to the environment the launcher starts in; `scale` is
        how many screen pixels a face pixel takes on this desktop."""
        self.process = subprocess.Popen([WINE, str(folder / "paxte.exe")], cwd=folder,
                                        env=dict(os.environ, **(env or {})),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        size = scaled_box(MAIN_SIZE, scale)
        try:
            self.main = wait_window(TITLE, size, "the main window at %dx%d" % size)
        except RoadFailure:
            sizes = [geometry(w)[2:] for w in visible_windows(TITLE)]
            self.kill()
            raise RoadFailure("the windows titled %s are %s, not %s (%dx)"
                              % (TITLE, sizes, size, scale)) from None

    def ended(self, what, timeout=WAIT):
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise RoadFailure(what + ": the launcher did not end") from None

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


def dismiss(box):
    # The window manager's close request: a synthetic key could stay pressed.
    run("wmctrl", "-i", "-c", box.wid)


def dialog_windows():
    # A window that closes between the listing and its reading is no dialog.
    def size(window):
        info = window.info()
        return info["size"] if info else MAIN_SIZE
    return [w for w in visible_windows(TITLE, "the dialog") if size(w) != MAIN_SIZE]


def viewer_running():
    ps = subprocess.run(["ps", "-eo", "args"], capture_output=True, text=True).stdout
    return any("zoba.exe" in line for line in ps.splitlines())


# --- the roads ----------------------------------------------------------------------

def road_session(folder):
    """A whole session from a fresh store: cycles, song window, launch, dialog, close."""
    forget_settings()
    app = Launcher(folder)
    try:
        main = app.main
        if geometry(main)[:2] != (10, 10):
            raise RoadFailure("fresh start: main window at %s, not (10, 10)" % (geometry(main)[:2],))
        # Nothing stored: song 1, single, edition 3, Basic.
        wait_shows(main, main_face(1, 5, 3), "the first face", ignore_song_title=True)

        main.click(290, 70)  # launch
        until(lambda: len(starts(folder)) == 1, "the viewer to start")
        argc, cwd, args = starts(folder)[0]
        if (argc, args) != (1, ["STEPS\\E3_1.STP"]) or cwd.lower() != windows_path(folder).lower():
            raise RoadFailure("viewer started with %d %s in %s" % (argc, args, cwd))
        # Let the viewer's process end and give the launcher back the focus, as
        # a player's next click would find it, before clicking on.
        until(lambda: not viewer_running(), "the stand-in viewer to end")
        main.activate()

        # The mode cycle: double Basic is not ready, couple Basic has no chart.
        main.click(150, 50)
        wait_shows(main, main_face(2, 5, 3, "rec"), "double mode, not ready", True)
        main.click(290, 70)  # not ready: no launch (counted below)
        main.click(150, 50)
        wait_shows(main, main_face(3, 5, 3, "none"), "couple mode, no chart", True)
        main.click(150, 50)
        wait_shows(main, main_face(1, 5, 3), "single mode again", True)
        main.click(106, 30)  # one pixel left of the song bar: nothing

        main.click(175, 70)  # rank: Basic -> Another
        wait_shows(main, main_face(1, 3, 3), "rank Another", True)
        for edition, rank in driver.badge_clicks_to_first(3, 3):  # to edition 1, Another stays
            main.click(50, 85)
            wait_shows(main, main_face(1, rank, edition), "edition %d" % edition, True)
        if dialog_windows() or visible_windows(SONG_CAPTION):
            raise RoadFailure("a click outside the song bar opened a window")

        main.click(200, 30)  # song bar
        songs = wait_window(SONG_CAPTION, SONGS_SIZE, "the song window")
        if geometry(songs)[:2] != (263, 161):
            raise RoadFailure("song window at %s, not (263, 161)" % (geometry(songs)[:2],))
        wait_shows(songs, skin("img_10"), "edition 1's song screen")
        main.click(150, 50)  # the main window is disabled meanwhile
        songs.click(100, 46 + 13 * 24 + 12)  # slot 14: not in edition 1
        # Slot 16: the pick itself hides the song window, so hold until it has.
        songs.press_until(100, 46 + 15 * 24 + 12, lambda: not visible_windows(SONG_CAPTION),
                          "the pick to close the song window")
        wait_shows(main, main_face(1, 3, 1), "the face after the song window", True)
        # Song 16, single Another in edition 1: group 8, entry 52.
        main.click(290, 70)
        until(lambda: len(starts(folder)) == 2, "the viewer to start again")
        argc, _, args = starts(folder)[1]
        if (argc, args) != (1, ["STEPS\\E1_52.STP"]):
            raise RoadFailure("second start with %d %s" % (argc, args))

        main.click(175, 70)  # Another -> Normal: entry 50, which is not on disk
        wait_shows(main, main_face(1, 1, 1), "rank Normal", True)
        main.click(290, 70)
        dialog = until(lambda: (dialog_windows() or [None])[0], "the missing-file dialog")
        save_shot("missing-file-dialog")
        dismiss(dialog)
        until(lambda: not dialog_windows(), "the dialog to close")

        main.click(200, 30, button=3)  # information face, and no song window
        wait_shows(main, skin("img_About"), "the information face")
        main.click(150, 50)  # ignored while the information face shows
        main.click(200, 30, button=3)
        wait_shows(main, main_face(1, 1, 1), "the main face again", True)
        if visible_windows(SONG_CAPTION):
            raise RoadFailure("a right click on the song bar opened the song window")
        if len(starts(folder)) != 2:
            raise RoadFailure("the viewer started %d times, not twice" % len(starts(folder)))

        main.click(340, 10)  # close
        app.ended("close button")
    finally:
        app.kill()
    expect_settings({"Top": "10", "Left": "10", "Song": "16", "Mode": "1", "Rank": "1",
                     "ZOBAer": "1", "LastVer": "1"}, "after the close button")


def road_minimised_close(folder):
    """Stored place and hex song; minimise, then a system close request."""
    store("LastVer", "1")
    store("Top", "200")
    store("Left", "300")
    store("Song", "0x1B")
    store("ZOBAer", "3")
    store("Rank", "4")
    app = Launcher(folder)
    try:
        if geometry(app.main)[:2] != (300, 200):
            raise RoadFailure("stored place: main window at %s" % (geometry(app.main)[:2],))
        wait_shows(app.main, main_face(1, 4, 3), "the stored choice", True)
        app.main.press_until(300, 10, app.main.iconic, "the minimise button to iconify the window")
        run("wmctrl", "-c", TITLE)
        app.ended("close request while minimised")
    finally:
        app.kill()
    expect_settings({"Top": "200", "Left": "300", "Song": "27", "Mode": "1", "Rank": "4",
                     "ZOBAer": "3", "LastVer": "1"}, "after closing the minimised window")


def road_session_end(folder):
    """The system's shutdown reaches the close request."""
    forget_settings()
    app = Launcher(folder)
    try:
        wine("wineboot", "--end-session")
        app.ended("end of session")
    finally:
        app.kill()
    expect_settings({"Top": "10", "Left": "10", "Song": "1", "Mode": "1", "Rank": "5",
                     "ZOBAer": "3", "LastVer": "1"}, "after the end of the session")


def start_after_error_box(folder, shot=None):
    """Starts the launcher with `Song` stored as a number that is not text,
    dismisses the error box that comes first, and returns the process and the
    main window that follows it."""
    process = subprocess.Popen([WINE, str(folder / "paxte.exe")], cwd=folder,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        box = until(lambda: (visible_windows(TITLE, "the error box") or [None])[0], "the error box")
        if geometry(box)[2:] == MAIN_SIZE:
            raise RoadFailure("the main window opened before the invalid value was shown")
        if shot:
            save_shot(shot)
        dismiss(box)
        return process, wait_window(TITLE, MAIN_SIZE, "the main window after the error box")
    except BaseException:
        process.kill()
        process.wait()
        raise


def closed_by_click(process, main, what):
    main.click(340, 10)  # close
    try:
        process.wait(timeout=WAIT)
    except subprocess.TimeoutExpired:
        raise RoadFailure(what + ": the close button did not close the launcher"
                          + (" (a dialog came up)" if dialog_windows() else "")) from None


AFTER_ERROR = {"Top": "10", "Left": "10", "Song": "1", "Mode": "1", "Rank": "5",
               "ZOBAer": "3", "LastVer": "1"}


def road_invalid_type(folder):
    """A stored number that is not text: the error box, then the launcher opens
    with that value's default, and the close stores every value as text again."""
    forget_settings()
    store("Song", "7", "REG_DWORD")
    process, main = start_after_error_box(folder, "invalid-data-type")
    try:
        # The pointer waits on the close button from the moment the window is
        # there, as a player's hand would after pressing Return on the box.
        main.point(340, 10)
        # LastVer is not stored either: song 1, single, edition 3, Basic.
        wait_shows(main, main_face(1, 5, 3), "the first face after the error box", True)
        closed_by_click(process, main, "after the error box")
    finally:
        if process.poll() is None:
            process.kill()
    expect_settings(AFTER_ERROR, "after the close that follows the error")
    app = Launcher(folder)
    try:
        if dialog_windows():
            raise RoadFailure("the start after the close still shows an error")
        app.main.click(340, 10)
        app.ended("the close button, second start")
    finally:
        app.kill()


def road_close_after_box_repeated(folder):
    """Twenty starts that each show the error box first: every time, a click on
    the close button made right after the box closes the launcher and saves."""
    for n in range(1, 21):
        forget_settings()
        store("Top", "40")
        store("Song", "7", "REG_DWORD")
        process, main = start_after_error_box(folder)
        try:
            closed_by_click(process, main, "start %d of 20" % n)
        finally:
            if process.poll() is None:
                process.kill()
                process.wait()
        expect_settings(dict(AFTER_ERROR, Top="40"), "start %d of 20" % n)


# The main window where the song window covers it: slot 2's cell lies over the
# mode bar (face 150, 50), slot 3's over the launch button (290, 74).
UNDER_THE_SONGS = (213, 193)


def road_pick_stays_a_pick(folder):
    """A song picked over the mode bar, then one over VIEW: the release of the
    pick's click lands on the main window, and neither switches the mode nor
    starts anything."""
    forget_settings()
    store("Left", str(UNDER_THE_SONGS[0]))
    store("Top", str(UNDER_THE_SONGS[1]))
    before = len(starts(folder))
    app = Launcher(folder)
    try:
        main = app.main
        wait_shows(main, main_face(1, 5, 3), "the first face", True)
        for slot, rank, what in ((2, 3, "over the mode bar"), (3, 4, "over VIEW")):
            main.click(200, 30)  # song bar
            songs = wait_window(SONG_CAPTION, SONGS_SIZE, "the song window")
            songs.wait_shows(skin("img_20"), "edition 3's song screen", WAIT)
            songs.press_until(100 + 140 * (slot - 2), 46 + 24 * (slot - 1) + 12,
                              lambda: not visible_windows(SONG_CAPTION),
                              "the pick %s to close the song window" % what)
            # The rank's next step shows only once the release before it has
            # been taken: single still, and no box of a launch in between.
            main.click(175, 70)
            wait_shows(main, main_face(1, rank, 3), "a pick %s: single, the next rank" % what,
                       True)
        if dialog_windows() or len(starts(folder)) != before:
            raise RoadFailure("a pick over VIEW launched")
        main.click(340, 10)
        app.ended("the close after the picks")
    finally:
        app.kill()
    expect_settings({"Left": str(UNDER_THE_SONGS[0]), "Top": str(UNDER_THE_SONGS[1]),
                     "Song": "3", "Mode": "1", "Rank": "4", "ZOBAer": "3", "LastVer": "1"},
                    "after the picks")


# --- a dense screen ---------------------------------------------------------------------

# A prefix of its own, so that its density reaches no other road.
DENSE_PREFIX = ROOT / "build" / "wineprefix-192dpi"
DENSE_SCALE = 2


def wine_in(prefix, *args, check=True):
    """wine with `args` in the prefix of a road of its own."""
    env = dict(os.environ, WINEPREFIX=str(prefix))
    # The first use creates the prefix, which takes longer than a road's step.
    result = subprocess.run([WINE] + [str(a) for a in args], env=env, capture_output=True,
                            text=True, timeout=300)
    if check and result.returncode != 0:
        raise RoadFailure("wine %s failed (%d): %s" % (" ".join(map(str, args)),
                                                      result.returncode, result.stderr))
    return result


def dense_wine(*args, check=True):
    return wine_in(DENSE_PREFIX, *args, check=check)


def make_dense_prefix(dpi=192, prefix=DENSE_PREFIX):
    """A prefix whose desktop is set to `dpi`: 192 is Windows' 200% setting."""
    wine_in(prefix, "reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t",
            "REG_DWORD", "/d", str(dpi), "/f")
    wine_in(prefix, "reg", "delete", KEY, "/f", check=False)
    # The value is read when a process starts: let the server write it out.
    wine_in(prefix, "--wineserver", "--wait", check=False)


def screen_size():
    out = run("xwininfo", "-root").stdout
    return tuple(int(re.search(r"^\s*%s:\s+(\d+)" % name, out, re.M).group(1))
                 for name in ("Width", "Height"))


def scaled_box(box, scale):
    return tuple(v * scale for v in box)


def road_dense_screen(folder):
    """At 192 dpi: the windows twice as large, every skin pixel a 2x2 square,
    and clicks landing on the face pixel they show."""
    make_dense_prefix()
    s = DENSE_SCALE
    main_size = (MAIN_SIZE[0] * s, MAIN_SIZE[1] * s)
    process = subprocess.Popen([WINE, str(folder / "paxte.exe")], cwd=folder,
                               env=dict(os.environ, WINEPREFIX=str(DENSE_PREFIX)),
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        try:
            main = wait_window(TITLE, main_size, "the main window at %dx%d" % main_size)
        except RoadFailure:
            sizes = [geometry(w)[2:] for w in visible_windows(TITLE)]
            raise RoadFailure("at 192 dpi the windows titled %s are %s, not %s"
                              % (TITLE, sizes, main_size)) from None
        if geometry(main)[:2] != (10, 10):
            raise RoadFailure("main window at %s, not (10, 10)" % (geometry(main)[:2],))
        title = scaled_box(SONG_TITLE, s)
        main.wait_shows(main_face(1, 5, 3).enlarged(s), "the first face doubled", WAIT, title)

        # The rank bar starts at face x 122: screen x 243 shows face x 121 and
        # misses it, 244 hits it. Had 243 hit too, the rank would be two steps
        # on (Basic -> Another -> Maniac), not one.
        main.click(243, 70 * s)
        main.click(244, 70 * s)
        main.wait_shows(main_face(1, 3, 3).enlarged(s), "one step of the rank, doubled", WAIT,
                        title)

        main.click(200 * s, 30 * s)  # song bar
        songs_size = (SONGS_SIZE[0] * s, SONGS_SIZE[1] * s)
        songs = wait_window(SONG_CAPTION, songs_size, "the song window at %dx%d" % songs_size)
        # At (263, 161) it would reach past the test screen's right and bottom
        # edges (1280 x 1024): there it is moved just inside them.
        screen = screen_size()
        place = (min(263, screen[0] - songs_size[0]), min(161, screen[1] - songs_size[1]))
        if geometry(songs)[:2] != place:
            raise RoadFailure("song window at %s, not %s" % (geometry(songs)[:2], place))
        songs.wait_shows(skin("img_20").enlarged(s), "edition 3's song screen doubled", WAIT)
        # Row 16 begins at face y 406; its first screen row picks slot 16.
        songs.press_until(100 * s, 406 * s, lambda: not visible_windows(SONG_CAPTION),
                          "the pick to close the song window")
        main.wait_shows(main_face(1, 3, 3).enlarged(s), "the face after the pick", WAIT, title)

        main.click(340 * s, 10 * s)  # close
        try:
            process.wait(timeout=WAIT)
        except subprocess.TimeoutExpired:
            raise RoadFailure("close button at 2x: the launcher did not end") from None
        values = {}
        for line in dense_wine("reg", "query", SECTION, check=False).stdout.splitlines():
            parts = line.split(None, 2)
            if len(parts) == 3 and parts[1] == "REG_SZ":
                values[parts[0]] = parts[2].strip()
        want = {"Top": "10", "Left": "10", "Song": "16", "Mode": "1", "Rank": "3",
                "ZOBAer": "3", "LastVer": "1"}
        if values != want:
            raise RoadFailure("after the close at 2x the registry holds %s, expected %s"
                              % (values, want))
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
        dense_wine("--wineserver", "--wait", check=False)


# A point on song 32, the last row of the right column, at 1x.
LAST_SONG = (390, 46 + 24 * 15 + 12)


def song_window_fits(main, s, area, what):
    """Opens the song window from the main window at scale `s` and expects it
    at that scale, wholly inside `area` (left, top, width, height)."""
    main.click(200 * s, 30 * s)  # song bar
    songs = until(lambda: (visible_windows(SONG_CAPTION) or [None])[0], what + ": the song window")
    left, top, width, height = area
    x, y, w, h = geometry(songs)
    if (w, h) != scaled_box(SONGS_SIZE, s):
        raise RoadFailure("%s: the song window is %dx%d, not %s (%dx)"
                          % (what, w, h, scaled_box(SONGS_SIZE, s), s))
    if not (left <= x and x + w <= left + width and top <= y and y + h <= top + height):
        raise RoadFailure("%s: the song window at %s reaches past %s" % (what, (x, y, w, h), area))
    songs.wait_shows(skin("img_20").enlarged(s), what + ": edition 3's song screen", WAIT)
    return songs


def road_densest_screen(folder):
    """At 288 dpi (3x) the song window would not fit the roads' 1280 x 1024
    desktop: both windows are drawn at 2x, where it fits, and its last row
    is picked."""
    if screen_size() != (1280, 1024):
        raise RoadFailure("the road needs the roads' 1280 x 1024 desktop, not %s" % (screen_size(),))
    make_dense_prefix(288)
    try:
        app = Launcher(folder, {"WINEPREFIX": str(DENSE_PREFIX)}, scale=2)
        try:
            main = app.main
            if geometry(main)[:2] != (10, 10):
                raise RoadFailure("at 288 dpi the main window is at %s" % (geometry(main)[:2],))
            wait_shows(main, main_face(1, 5, 3).enlarged(2), "the first face at 2x", True)
            songs = song_window_fits(main, 2, (0, 0, 1280, 1024), "at 288 dpi")
            songs.press_until(*scaled_box(LAST_SONG, 2), lambda: not visible_windows(SONG_CAPTION),
                              "the pick of song 32 to close the song window")
            main.click(340 * 2, 10 * 2)  # close
            app.ended("the close button at 288 dpi")
        finally:
            app.kill()
        stored = settings_in(DENSE_PREFIX)
        if stored.get("Song") != "32":
            raise RoadFailure("after the pick at 288 dpi the registry holds %s" % stored)
    finally:
        make_dense_prefix()


class ListOfEdition3:
    """Edition 3's list replaced for one road, and put back afterwards."""

    def __init__(self, folder, text):
        self.path = folder / LIST_FILES[3]
        self.kept = self.path.read_bytes()
        self.text = text

    def __enter__(self):
        self.path.write_bytes(self.text)

    def __exit__(self, *exc):
        self.path.write_bytes(self.kept)


def launch_first_choices(folder, what, env=None, another=False):
    """Starts from a fresh store (edition 3, song 1, Basic: entry 1) with `env`
    added to its environment, launches, with `another` also single Another
    (entry 2), closes, and returns the viewer's starts."""
    forget_settings()
    before = len(starts(folder))
    app = Launcher(folder, env)
    try:
        wait_shows(app.main, main_face(1, 5, 3), what + ": the first face", True)
        app.main.click(290, 70)  # launch
        until(lambda: len(starts(folder)) == before + 1, what + ": the viewer to start")
        if another:
            # As a player's next click would find it: the viewer gone, the
            # launcher given back the focus.
            until(lambda: not viewer_running(), "the stand-in viewer to end")
            app.main.activate()
            app.main.click(175, 70)  # rank bar: Basic -> Another
            wait_shows(app.main, main_face(1, 3, 3), what + ": rank Another", True)
            app.main.click(290, 70)
            until(lambda: len(starts(folder)) == before + 2, what + ": the viewer to start again")
        until(lambda: not viewer_running(), "the stand-in viewer to end")
        if dialog_windows():
            raise RoadFailure(what + ": a message came up")
        app.main.activate()  # back from the viewer, as road_session does
        app.main.click(340, 10)
        app.ended(what + ": the close button")
    finally:
        app.kill()
    return starts(folder)[before:]


def launch_first_choice(folder, what, env=None):
    """The viewer's one start from entry 1 (see launch_first_choices)."""
    return launch_first_choices(folder, what, env)[0]


def road_spaced_name(folder):
    """A step file whose name holds blanks reaches the viewer as one argument."""
    name = "my  song (hard).stp"
    (folder / "steps" / name).write_bytes(b"steps\r\n")
    try:
        with ListOfEdition3(folder, list_bytes(3, {1: "steps\\" + name})):
            argc, _, args = launch_first_choice(folder, "a spaced name")
    finally:
        (folder / "steps" / name).unlink()
    if (argc, args) != (1, ["STEPS\\MY  SONG (HARD).STP"]):
        raise RoadFailure("the viewer got %d argument(s) %s" % (argc, args))


def road_bom_list(folder):
    """A list saved as "UTF-8 with BOM" resolves as it does without the mark."""
    with ListOfEdition3(folder, b"\xef\xbb\xbf" + list_bytes(3)):
        argc, _, args = launch_first_choice(folder, "a list with a byte-order mark")
    if (argc, args) != (1, ["STEPS\\E3_1.STP"]):
        raise RoadFailure("the viewer got %d argument(s) %s" % (argc, args))


def viewer_code_pages(folder):
    """The system code page of every start of the stand-in viewer, in order."""
    log = folder / "zoba.log"
    return [int(n) for n in re.findall(r"^acp=(\d+)$", log.read_text(), re.M)] if log.exists() else []


def utf8_list_road(folder, lang, code_page, entries, expected, encoding="utf-8"):
    """A list saved as "UTF-8 with BOM" (or in another Unicode `encoding`
    behind its mark) naming two step files that exist (`entries`: entry
    number -> name) reaches the viewer with `expected`, wine running in
    `lang` and so in `code_page`."""
    files = [folder / name.replace("\\", "/") for name in entries.values()]
    for path in files:
        path.parent.mkdir(exist_ok=True)
        path.write_bytes(b"steps\r\n")
    try:
        with ListOfEdition3(folder, "\ufeff".encode(encoding) + list_bytes(3, entries, encoding)):
            got = launch_first_choices(folder, "a %s list in %s" % (encoding, lang),
                                       in_locale(lang), another=True)
    finally:
        for path in files:
            path.unlink()
        forget_settings()  # the roads after it start from nothing stored
    if [(argc, args) for argc, _, args in got] != [(1, [name]) for name in expected]:
        raise RoadFailure("the viewer got %s, not %s" % (got, expected))
    if viewer_code_pages(folder)[-2:] != [code_page] * 2:
        raise RoadFailure("the viewer ran in code pages %s, not %d"
                          % (viewer_code_pages(folder)[-2:], code_page))


def road_utf8_list_western(folder):
    """Code page 1252: café has a form there and is upper-cased by its rules;
    激しい has none and goes to the viewer through the wide calls, whole."""
    utf8_list_road(folder, "C.UTF-8", 1252, {1: "steps\\café.stp", 2: "steps\\激しい.stp"},
                   ["STEPS\\CAFÉ.STP", "STEPS\\激しい.STP"])


def road_utf8_list_japanese(folder):
    """Code page 932: 舞踏会\\激しい has a form there; café has none (é) and
    goes through the wide calls, upper-cased as Unicode."""
    utf8_list_road(folder, "ja_JP.UTF-8", 932, {1: "舞踏会\\激しい.stp", 2: "steps\\café.stp"},
                   ["舞踏会\\激しい.STP", "STEPS\\CAFÉ.STP"])


def road_utf16_list_western(folder):
    """What Notepad saves as "Unicode" (UTF-16 little-endian behind its mark)
    is read as a UTF-8 list with its mark: café in 1252, 激しい whole."""
    utf8_list_road(folder, "C.UTF-8", 1252, {1: "steps\\café.stp", 2: "steps\\激しい.stp"},
                   ["STEPS\\CAFÉ.STP", "STEPS\\激しい.STP"], "utf-16-le")


def road_utf16_list_japanese(folder):
    """UTF-16 big-endian behind its mark, in code page 932: 舞踏会\\激しい
    converted to it, café through the wide calls."""
    utf8_list_road(folder, "ja_JP.UTF-8", 932, {1: "舞踏会\\激しい.stp", 2: "steps\\café.stp"},
                   ["舞踏会\\激しい.STP", "STEPS\\CAFÉ.STP"], "utf-16-be")


def road_no_best_fit_capitals(folder):
    """Code page 1256 has no É: café and élan keep their é when upper-cased
    (CharUpperA would make them CAFE and ELAN, naming no file), so the files
    that are there are started."""
    entries = {1: "steps\\café.stp", 2: "steps\\élan.stp"}
    files = [folder / name.replace("\\", "/") for name in entries.values()]
    for path in files:
        path.write_bytes(b"steps\r\n")
    try:
        with ListOfEdition3(folder, list_bytes(3, entries, "cp1256")):
            got = launch_first_choices(folder, "a list in code page 1256", in_locale("ar_EG.UTF-8"),
                                       another=True)
    finally:
        for path in files:
            path.unlink()
        forget_settings()
    expected = ["STEPS\\CAFé.STP", "STEPS\\éLAN.STP"]
    if [(argc, args) for argc, _, args in got] != [(1, [name]) for name in expected]:
        raise RoadFailure("the viewer got %s, not %s" % (got, expected))
    if viewer_code_pages(folder)[-2:] != [1256] * 2:
        raise RoadFailure("the viewer ran in code pages %s, not 1256" % viewer_code_pages(folder)[-2:])


# --- program folders of any name and length ----------------------------------------

def in_locale(name):
    """The environment that starts the launcher in the locale `name`: it
    decides the code page (C.UTF-8 gives Western 1252, ja_JP.UTF-8 Japanese
    932), and a UTF-8 one lets wine read folder names that are not ASCII."""
    return {"LANG": name, "LC_ALL": name}


def program_folder_at(source, folder):
    """A copy of the program folder `source` (the launcher, its lists, the
    stand-in viewer and the step files) at `folder`, made with its parents."""
    folder.mkdir(parents=True)
    for name in ["paxte.exe", "zoba.exe"] + [LIST_FILES[e] for e in LIST_SIZES]:
        shutil.copy(source / name, folder / name)
    shutil.copytree(source / "steps", folder / "steps")
    return folder


class FolderRoot:
    """A throwaway folder beside the program folder, for folders of other names."""

    def __enter__(self):
        self.path = Path(tempfile.mkdtemp(prefix="paxte-wine-names-"))
        return self.path

    def __exit__(self, *exc):
        shutil.rmtree(self.path, ignore_errors=True)


def expect_first_start(start, args, what, cwd=None):
    argc, started_in, got = start
    if (argc, got) != (len(args), args):
        raise RoadFailure("%s: the viewer got %d argument(s) %s, not %s" % (what, argc, got, args))
    if cwd is not None and started_in.lower() != cwd.lower():
        raise RoadFailure("%s: the viewer started in %s, not %s" % (what, started_in, cwd))


# Folders the code page cannot name: read through the ANSI calls they were
# "????", and no window opened.
UNNAMED = {"C.UTF-8": ["Игры", "ゲーム", "게임"], "ja_JP.UTF-8": ["게임", "ライブ〜ツアー"]}


def road_folders_the_code_page_cannot_name(folder):
    """The launcher reads its lists and starts its viewer from a folder whose
    name the system code page lacks, Western and Japanese."""
    with FolderRoot() as root:
        for locale, names in UNNAMED.items():
            for name in names:
                what = "a folder named %s under %s" % (name, locale)
                program = program_folder_at(folder, root / locale / name)
                start = launch_first_choice(program, what, in_locale(locale))
                expect_first_start(start, ["STEPS\\E3_1.STP"], what)


def road_best_fit_picks_no_other_folder(folder):
    """Beside "Ālbum" (Western) and "Café" (Japanese) lies the folder that the
    code page's best fit names them by: the launcher reads and starts its own."""
    with FolderRoot() as root:
        for locale, name, look_alike in (("C.UTF-8", "Ālbum", "Album"),
                                         ("ja_JP.UTF-8", "Café", "Cafe")):
            what = "%s beside %s under %s" % (name, look_alike, locale)
            decoy = program_folder_at(folder, root / look_alike)
            (decoy / LIST_FILES[3]).write_bytes(list_bytes(3, {1: "steps\\decoy.stp"}))
            program = program_folder_at(folder, root / name)
            start = launch_first_choice(program, what, in_locale(locale))
            expect_first_start(start, ["STEPS\\E3_1.STP"], what)
            if starts(decoy):
                raise RoadFailure("%s: the viewer of %s was started" % (what, look_alike))


def road_long_folder(folder):
    """A program folder past MAX_PATH: the lists load, the launcher opens and
    its close saves. (wine starts no program from such a folder: neither the
    launcher in it, which it starts in C:\\windows, nor the viewer.)"""
    with FolderRoot() as root:
        program = program_folder_at(folder, root.joinpath(*["long folder %02d " % i + "d" * 40
                                                            for i in range(6)]))
        if len(windows_path(program)) <= 260:
            raise RoadFailure("the long folder is only %d characters" % len(windows_path(program)))
        forget_settings()
        app = Launcher(program)
        try:
            wait_shows(app.main, main_face(1, 5, 3), "a long folder: the first face", True)
            if dialog_windows():
                raise RoadFailure("a long folder: a message came up")
            app.main.click(340, 10)
            app.ended("a long folder: the close button")
        finally:
            app.kill()
        expect_settings({"Top": "10", "Left": "10", "Song": "1", "Mode": "1", "Rank": "5",
                         "ZOBAer": "3", "LastVer": "1"}, "after the close in a long folder")


def road_folder_named_like_a_variable(folder):
    """A folder named %PATH%: the viewer's path reaches the system as it is."""
    with FolderRoot() as root:
        program = program_folder_at(folder, root / "%PATH%")
        start = launch_first_choice(program, "a folder named %PATH%")
        expect_first_start(start, ["STEPS\\E3_1.STP"], "a folder named %PATH%",
                           cwd=windows_path(program))


def road_viewer_that_is_a_folder(folder):
    """zoba.exe a folder: the missing-viewer box, where the shell used to open
    a file manager on it and say nothing."""
    with FolderRoot() as root:
        program = program_folder_at(folder, root / "program")
        (program / "zoba.exe").unlink()
        (program / "zoba.exe").mkdir()
        forget_settings()
        app = Launcher(program)
        try:
            wait_shows(app.main, main_face(1, 5, 3), "the first face", True)
            app.main.click(290, 70)  # launch
            box = until(lambda: (dialog_windows() or [None])[0], "the missing-viewer box")
            save_shot("viewer-is-a-folder")
            dismiss(box)
            until(lambda: not box.viewable(), "the box to close")
            app.main.click(340, 10)
            app.ended("the close button after the box")
        finally:
            app.kill()


def compile_windows(source, program, *flags):
    subprocess.run(["x86_64-w64-mingw32-gcc-posix", "-O2", *flags, "-o", str(program),
                    str(Path(__file__).with_name(source))], check=True)


def road_list_held_open(folder):
    """A list that another program holds open without sharing: the box, then
    the end; once the other program lets go, the launcher starts."""
    with FolderRoot() as root:
        holder = root / "hold.exe"
        compile_windows("hold.c", holder, "-municode")
        forget_settings()
        held = subprocess.Popen([WINE, str(holder), windows_path(folder / LIST_FILES[2])],
                                stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                stderr=subprocess.DEVNULL)
        try:
            if held.stdout.readline().strip() != b"held":
                raise RoadFailure("the holder could not open %s" % LIST_FILES[2])
            process = subprocess.Popen([WINE, str(folder / "paxte.exe")], cwd=folder,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            try:
                box = until(lambda: (visible_windows(TITLE, "the error box") or [None])[0],
                            "the error box")
                if geometry(box)[2:] == MAIN_SIZE:
                    raise RoadFailure("the main window opened without the held list")
                save_shot("list-held-open")
                dismiss(box)
                process.wait(timeout=WAIT)
            finally:
                if process.poll() is None:
                    process.kill()
        finally:
            held.stdin.close()
            held.wait(timeout=WAIT)
    start = launch_first_choice(folder, "after the list was let go")
    expect_first_start(start, ["STEPS\\E3_1.STP"], "after the list was let go")


# --- a small screen ------------------------------------------------------------------

# A prefix of its own, made while its X server runs, so that no other road's
# screen reaches it.
SMALL_PREFIX = ROOT / "build" / "wineprefix-small"


class SmallScreen:
    """A private X server of `size` with openbox, made the DISPLAY of the
    road's own tools while it runs."""

    def __init__(self, size):
        self.size = size
        self.kept = os.environ.get("DISPLAY")

    def __enter__(self):
        read, write = os.pipe()
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0",
                                      "%dx%dx24" % self.size, "-nolisten", "tcp"],
                                     pass_fds=(write,), stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as numbers:
            os.environ["DISPLAY"] = ":" + numbers.readline().strip()
        self.wm = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        until(lambda: run("wmctrl", "-m", check=False).returncode == 0, "openbox to start")
        return os.environ["DISPLAY"]

    def __exit__(self, *exc):
        small_wine("--wineserver", "-k", check=False)
        stop_desktop((self.wm, self.xvfb), self.kept)


def stop_desktop(processes, display):
    """Ends a private desktop's window manager and X server and gives the
    road's tools back the DISPLAY they had (`display`, None for none)."""
    for process in processes:
        process.terminate()
        process.wait()
    if display is None:
        os.environ.pop("DISPLAY", None)
    else:
        os.environ["DISPLAY"] = display


def small_wine(*args, check=True):
    return wine_in(SMALL_PREFIX, *args, check=check)


def road_small_screens(folder):
    """On 640 x 480 and 500 x 400 desktops the song window opens just inside
    the work area, not at (263, 161) with its rows off the screen."""
    for size, place in (((640, 480), (116, 39)), ((500, 400), (0, 0))):
        what = "%d x %d" % size
        with SmallScreen(size):
            small_wine("reg", "delete", KEY, "/f", check=False)
            app = Launcher(folder, {"WINEPREFIX": str(SMALL_PREFIX)})
            try:
                wait_shows(app.main, main_face(1, 5, 3), what + ": the first face", True)
                app.main.activate()
                app.main.click(200, 30)  # song bar
                songs = until(lambda: (visible_windows(SONG_CAPTION) or [None])[0],
                              what + ": the song window")
                # A window larger than the screen is cut to it by the window
                # manager; its place is the launcher's.
                if geometry(songs)[:2] != place:
                    raise RoadFailure("%s: song window at %s, not %s"
                                      % (what, geometry(songs)[:2], place))
                if size == (640, 480):  # it fills the screen exactly
                    songs.wait_shows(skin("img_20"), what + ": edition 3's song screen", WAIT)
                # Slot 2: a window placed where Windows does not believe it is
                # would take this press as one above the rows, a drag.
                songs.press_until(100, 46 + 24 + 12, lambda: not visible_windows(SONG_CAPTION),
                                  what + ": the pick to close the song window")
                app.main.click(340, 10)
                app.ended(what + ": the close button")
            finally:
                app.kill()
            song = small_wine("reg", "query", SECTION, "/v", "Song", check=False).stdout
            if not re.search(r"Song\s+REG_SZ\s+2\s", song):
                raise RoadFailure("%s: after the pick the registry holds %r" % (what, song))


def road_escape_closes_songs(folder):
    """Escape closes the song window without a song; in the main window it
    does nothing."""
    forget_settings()
    app = Launcher(folder)
    try:
        main = app.main
        wait_shows(main, main_face(1, 5, 3), "the first face", ignore_song_title=True)
        main.activate()
        run("xdotool", "key", "Escape")
        main.click(150, 50)  # the key was taken for nothing: the mode click shows
        wait_shows(main, main_face(2, 5, 3, "rec"), "a mode click after Escape", True)
        for _ in range(2):
            main.click(200, 30)
            songs = wait_window(SONG_CAPTION, SONGS_SIZE, "the song window")
            wait_shows(songs, skin("img_20"), "edition 3's song screen")
            songs.activate()
            run("xdotool", "key", "Escape")
            until(lambda: not visible_windows(SONG_CAPTION), "Escape to close the song window")
        wait_shows(main, main_face(2, 5, 3, "rec"), "the unchanged face after Escape", True)
        main.click(340, 10)
        app.ended("close button")
    finally:
        app.kill()
    expect_settings({"Top": "10", "Left": "10", "Song": "1", "Mode": "2", "Rank": "5",
                     "ZOBAer": "3", "LastVer": "1"}, "after Escape")


def keys(*names):
    run("xdotool", "key", *names)


def road_keyboard_only(folder):
    """A song picked, the mode and rank changed and the viewer started from the
    keyboard alone; Alt+F4 is the system's and closes."""
    forget_settings()
    app = Launcher(folder)
    try:
        main = app.main
        wait_shows(main, main_face(1, 5, 3), "the first face, with no mark", True)
        main.activate()  # the window manager hands it the keyboard
        driver.move_pointer(5, 1000)
        keys("Return")
        songs = wait_window(SONG_CAPTION, SONGS_SIZE, "Return to open the song window")
        wait_shows(songs, FACES.songs(3, mark=1), "the mark on the current song")
        keys("Down", "Down", "Right")
        wait_shows(songs, FACES.songs(3, mark=19), "the mark moved to song 19")
        keys("1", "6")
        wait_shows(songs, FACES.songs(3, mark=16), "song 16 marked by its number")
        keys("space")
        until(lambda: not visible_windows(SONG_CAPTION), "Space to pick song 16")
        wait_shows(main, main_face(1, 5, 3, mark="song"), "the mark on the song bar", True)
        keys("m")
        wait_shows(main, main_face(2, 5, 3, mark="mode"), "M: double", True)
        keys("shift+m")
        wait_shows(main, main_face(1, 5, 3, mark="mode"), "Shift+M: single again", True)
        keys("r")
        wait_shows(main, main_face(1, 3, 3, mark="rank"), "R: Another", True)
        keys("e")
        wait_shows(main, main_face(1, 3, 1, mark="edition"), "E: edition 1", True)
        before = len(starts(folder))  # the roads before this one share the folder
        keys("v")
        # Song 16, single Another in edition 1: group 8, entry 52.
        until(lambda: len(starts(folder)) == before + 1, "V to start the viewer")
        argc, _, args = starts(folder)[-1]
        if (argc, args) != (1, ["STEPS\\E1_52.STP"]):
            raise RoadFailure("V started the viewer with %d %s" % (argc, args))
        until(lambda: not viewer_running(), "the stand-in viewer to end")
        main.activate()
        wait_shows(main, main_face(1, 3, 1, mark="launch"), "the mark on the launch button", True)
        keys("alt+F4")
        app.ended("Alt+F4")
    finally:
        app.kill()
    expect_settings({"Top": "10", "Left": "10", "Song": "16", "Mode": "1", "Rank": "3",
                     "ZOBAer": "1", "LastVer": "1"}, "after the keyboard road")


# --- two monitors -----------------------------------------------------------------------

# A prefix of its own, made while its X server runs, so that its monitors
# reach no other road.
TWO_PREFIX = ROOT / "build" / "wineprefix-two-monitors"
PRIMARY = (0, 0, 1280, 1024)
SECOND = (1280, 0, 1024, 768)  # right of the primary one, tops aligned


def rfb_set_layout(socket_path, monitors, ids=None):
    """Asks a VNC server, as a viewer of the RFB protocol does with
    SetDesktopSize, for a desktop of `monitors` (left, top, width, height),
    numbered by `ids` (1, 2, ... by default): Xvnc then gives each number its
    own RandR output and CRTC, as monitors plugged in, and a number left out
    is switched off (its output disconnected)."""
    with socket.socket(socket.AF_UNIX) as rfb:
        rfb.connect(str(socket_path))
        reader = rfb.makefile("rb")

        def read(count):
            data = reader.read(count)
            if len(data) != count:
                raise RoadFailure("the VNC server closed the connection")
            return data
        read(12)  # the server's protocol version
        rfb.sendall(b"RFB 003.008\n")
        if 1 not in read(read(1)[0]):  # security "None"
            raise RoadFailure("the VNC server asks for a password")
        rfb.sendall(b"\x01")
        if read(4) != b"\0\0\0\0":
            raise RoadFailure("the VNC server refused the connection")
        rfb.sendall(b"\x01")  # shared: other viewers stay
        read(20)  # ServerInit: size and pixel format
        read(struct.unpack(">I", read(4))[0])  # the desktop's name
        # SetEncodings: ExtendedDesktopSize (-308), the one layouts need.
        rfb.sendall(struct.pack(">BBHi", 2, 0, 1, -308))
        width = max(left + w for left, _, w, _ in monitors)
        height = max(top + h for _, top, _, h in monitors)
        layout = struct.pack(">BBHHBB", 251, 0, width, height, len(monitors), 0)
        for n, (left, top, w, h) in zip(ids or range(1, len(monitors) + 1), monitors):
            layout += struct.pack(">IHHHHI", n, left, top, w, h, 0)
        rfb.sendall(layout)


def monitors_shown():
    """(left, top, width, height) of each monitor RandR lists, in its order."""
    out = run("xrandr", "--listmonitors").stdout
    return [(int(m[2]), int(m[3]), int(m[0]), int(m[1]))
            for m in re.findall(r"(\d+)/\d+x(\d+)/\d+\+(\d+)\+(\d+)", out)]


def make_primary(left, top):
    """Makes the RandR output shown at X's (left, top) the primary one."""
    out = run("xrandr").stdout
    name = re.search(r"^(\S+) connected (?:primary )?\d+x\d+\+%d\+%d " % (left, top), out, re.M)
    if not name:
        raise RoadFailure("no output at %d, %d: %s" % (left, top, out))
    run("xrandr", "--output", name.group(1), "--primary")


class TwoMonitors:
    """A private Xvnc with two monitors (PRIMARY and SECOND unless `two`
    says otherwise, the first of them primary unless `primary` names the
    other) and openbox, made the DISPLAY of the road's own tools while it
    runs. Switched to one, it keeps monitor `kept` of the two, moved to
    `one`. Xvfb has a single RandR output and ignores `xrandr --setmonitor`,
    and its Xinerama screens cannot be switched off, so it cannot show a
    monitor going away."""

    def __init__(self, two=(PRIMARY, SECOND), one=PRIMARY, kept=0, primary=0, prefix=TWO_PREFIX):
        """`prefix`: the wine prefix the road uses there, ended with the server."""
        self.two, self.one, self.kept_one, self.primary = list(two), one, kept, primary
        self.prefix = prefix
        self.kept = os.environ.get("DISPLAY")
        self.folder = Path(tempfile.mkdtemp(prefix="paxte-two-monitors-"))
        self.socket = self.folder / "rfb"

    def __enter__(self):
        if not shutil.which("Xtigervnc"):
            raise RoadFailure("Xtigervnc is not installed (scripts/setup installs it)")
        read, write = os.pipe()
        self.server = subprocess.Popen(
            ["Xtigervnc", "-displayfd", str(write), "-geometry", "2304x1024", "-depth", "24",
             "-SecurityTypes", "None", "-rfbport", "-1", "-rfbunixpath", str(self.socket),
             "-nolisten", "tcp"], pass_fds=(write,), stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as numbers:
            os.environ["DISPLAY"] = ":" + numbers.readline().strip()
        self.switch_second(True)
        self.wm = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        until(lambda: run("wmctrl", "-m", check=False).returncode == 0, "openbox to start")
        return self

    def switch_second(self, on):
        monitors = self.two if on else [self.one]
        rfb_set_layout(self.socket, monitors, None if on else [self.kept_one + 1])
        until(lambda: sorted(monitors_shown()) == sorted(monitors),
              "the monitors %s" % ("to be two" if on else "to be one"))
        if on and self.primary:
            make_primary(*monitors[self.primary][:2])

    def __exit__(self, *exc):
        wine_in(self.prefix, "--wineserver", "-k", check=False)
        stop_desktop((self.wm, self.server), self.kept)
        shutil.rmtree(self.folder, ignore_errors=True)


def two_wine(*args, check=True):
    return wine_in(TWO_PREFIX, *args, check=check)


def settings_in(prefix):
    """The section's text values in the registry of `prefix`."""
    values = {}
    for line in wine_in(prefix, "reg", "query", SECTION, check=False).stdout.splitlines():
        parts = line.split(None, 2)
        if len(parts) == 3 and parts[1] == "REG_SZ":
            values[parts[0]] = parts[2].strip()
    return values


def two_settings():
    return settings_in(TWO_PREFIX)


def shown_width(window):
    """How much of the window's width the primary monitor shows."""
    left, _, width, _ = geometry(window)
    return min(left + width, PRIMARY[2]) - max(left, 0)


# Stored places on the second monitor.
ON_THE_SECOND = [(1500, 100), (1900, 600), (1290, 300)]


def road_monitor_switched_off(folder):
    """The launcher on the second monitor when it is switched off, three
    times: the window manager brings the window's edge onto the first one,
    where it takes a click and a drag, and its close stores where it is."""
    with TwoMonitors() as monitors:
        for place in ON_THE_SECOND:
            what = "switched off under %s" % (place,)
            monitors.switch_second(True)
            two_wine("reg", "delete", KEY, "/f", check=False)
            for name, value in zip(("Left", "Top"), place):
                two_wine("reg", "add", SECTION, "/v", name, "/t", "REG_SZ", "/d", str(value), "/f")
            app = Launcher(folder, {"WINEPREFIX": str(TWO_PREFIX)})
            try:
                main = app.main
                if geometry(main)[:2] != place:
                    raise RoadFailure("%s: the window opened at %s" % (what, geometry(main)[:2]))
                main.click(150, 50)  # mode: the player at it before the monitor goes
                wait_shows(main, main_face(2, 5, 3, "rec"), what + ": double mode", True)
                monitors.switch_second(False)
                until(lambda: shown_width(main) > 0, what + ": the window to reach the screen")
                # Its left edge shows: the edition badge and the title band.
                x = min(shown_width(main) // 2, 50)
                if x < 6:
                    raise RoadFailure("%s: only %d pixels show" % (what, shown_width(main)))
                walk = driver.badge_clicks_to_first(3, 5)  # to edition 1, Basic -> Normal
                for _ in walk:
                    main.click(x, 85)
                left, top = driver.drag(main, (x, 10), (-400, 50))
                # Wholly on the screen now, it can be compared.
                edition, rank = walk[-1]
                wait_shows(main, main_face(2, rank, edition), what + ": the clicks on its edge", True)
                main.click(150, 50)
                wait_shows(main, main_face(3, rank, edition), what + ": a click after the drag", True)
                main.click(340, 10)
                app.ended(what + ": the close button")
            finally:
                app.kill()
            stored = two_settings()
            if (stored.get("Left"), stored.get("Top")) != (str(left), str(top)):
                raise RoadFailure("%s: the close stored %s, %s; the window was at %d, %d"
                                  % (what, stored.get("Left"), stored.get("Top"), left, top))


# X's places of two monitors of 1280 x 1024, the primary on the right; then the
# left one removed, and the primary at (0, 0).
LEFT_OF_PRIMARY = [(0, 0, 1280, 1024), (1280, 0, 1280, 1024)]
PRIMARY_ALONE = (0, 0, 1280, 1024)


def road_left_monitor_removed(folder):
    """The primary on the right, the launcher on the left monitor at
    (-980, 390) when that monitor is removed and the primary becomes (0, 0):
    the window comes just inside the primary's work area, as Windows brings
    the windows of a removed monitor, where it takes clicks, and the close
    stores where it shows."""
    with TwoMonitors(LEFT_OF_PRIMARY, PRIMARY_ALONE, kept=1, primary=1) as monitors:
        two_wine("reg", "delete", KEY, "/f", check=False)
        for name, value in (("Left", -980), ("Top", 390)):
            two_wine("reg", "add", SECTION, "/v", name, "/t", "REG_SZ", "/d", str(value), "/f")
        app = Launcher(folder, {"WINEPREFIX": str(TWO_PREFIX)})
        try:
            main = app.main
            if geometry(main)[:2] != (300, 390):
                raise RoadFailure("the window opened at %s, not at X's (300, 390)"
                                  % (geometry(main)[:2],))
            main.click(150, 50)  # mode
            wait_shows(main, main_face(2, 5, 3, "rec"), "double mode on the left monitor", True)
            monitors.switch_second(False)
            until(lambda: geometry(main)[:2] == (0, 390),
                  "the window to come from X's (300, 390) to (0, 390) on the primary")
            main.click(50, 85)  # edition 3 -> 1, Basic -> Normal
            wait_shows(main, main_face(2, 1, 1), "the badge clicked on the primary", True)
            main.click(340, 10)
            app.ended("the close button on the primary")
        finally:
            app.kill()
        stored = two_settings()
        if (stored.get("Left"), stored.get("Top")) != ("0", "390"):
            raise RoadFailure("the close stored %s, %s; the window was at 0, 390"
                              % (stored.get("Left"), stored.get("Top")))


# The same two monitors at 192 dpi, in a prefix of their own.
TWO_DENSE_PREFIX = ROOT / "build" / "wineprefix-two-monitors-192dpi"


def expect_main_at(main, s, corner, what):
    size = scaled_box(MAIN_SIZE, s)
    try:
        until(lambda: geometry(main) == corner + size, what + ": the main window at %dx" % s)
    except RoadFailure:
        raise RoadFailure("%s: the main window is at %s, not %s (%dx)"
                          % (what, geometry(main), corner + size, s)) from None


def road_scale_follows_monitor(folder):
    """At 192 dpi on the two monitors: on the 1280 x 1024 primary both windows
    are at 2x; dragged onto the 1024 x 768 one, where the song window fits
    only at 1x, the main window is drawn at 1x with its corner kept and the
    song window opens there at 1x, inside it; dragged back, 2x again."""
    with TwoMonitors(prefix=TWO_DENSE_PREFIX):
        make_dense_prefix(192, TWO_DENSE_PREFIX)
        app = Launcher(folder, {"WINEPREFIX": str(TWO_DENSE_PREFIX)}, scale=2)
        try:
            main = app.main
            expect_main_at(main, 2, (10, 10), "the first start")
            wait_shows(main, main_face(1, 5, 3).enlarged(2), "the first face at 2x", True)
            corner = driver.drag(main, (100 * 2, 10 * 2), (SECOND[0] + 300 - 10, 200 - 10))
            expect_main_at(main, 1, corner, "dragged onto the small monitor")
            wait_shows(main, main_face(1, 5, 3), "the face at 1x on the small monitor", True)
            songs = song_window_fits(main, 1, SECOND, "on the small monitor")
            songs.press_until(*LAST_SONG, lambda: not visible_windows(SONG_CAPTION),
                              "the pick of song 32 on the small monitor")
            home = driver.drag(main, (100, 10), (400 - corner[0], 300 - corner[1]))
            expect_main_at(main, 2, home, "dragged back onto the primary")
            main.wait_shows(main_face(1, 5, 3).enlarged(2), "the face at 2x again", WAIT,
                            scaled_box(SONG_TITLE, 2))
            songs = song_window_fits(main, 2, PRIMARY, "back on the primary")
            songs.click(260 * 2, 20 * 2, button=3)
            until(lambda: not visible_windows(SONG_CAPTION), "a right click to close the song window")
            main.click(340 * 2, 10 * 2)  # close
            app.ended("the close button at 2x")
        finally:
            app.kill()
        stored = settings_in(TWO_DENSE_PREFIX)
        want = {"Left": str(home[0]), "Top": str(home[1]), "Song": "32"}
        if {name: stored.get(name) for name in want} != want:
            raise RoadFailure("after the drags the registry holds %s, expected %s" % (stored, want))


ROADS = [road_session, road_minimised_close, road_session_end, road_invalid_type,
         road_close_after_box_repeated, road_pick_stays_a_pick, road_spaced_name, road_bom_list,
         road_dense_screen, road_densest_screen, road_utf8_list_western, road_utf8_list_japanese,
         road_utf16_list_western, road_utf16_list_japanese, road_no_best_fit_capitals]
ROADS += [road_folders_the_code_page_cannot_name, road_best_fit_picks_no_other_folder,
          road_long_folder, road_folder_named_like_a_variable, road_viewer_that_is_a_folder,
          road_list_held_open, road_small_screens, road_monitor_switched_off,
          road_left_monitor_removed, road_escape_closes_songs, road_keyboard_only,
          road_scale_follows_monitor]


def main():
    build = Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "build" / "win64"
    chosen = sys.argv[2:]
    unknown = set(chosen) - {road.__name__ for road in ROADS}
    if unknown:
        sys.exit("no such road: " + ", ".join(sorted(unknown)))
    if not os.environ.get("DISPLAY"):
        sys.exit("roads.py needs an X server with a window manager in DISPLAY")
    if not (build / "paxte.exe").exists():
        sys.exit("no %s: build the win64 preset first" % (build / "paxte.exe"))
    shutil.rmtree(SHOTS, ignore_errors=True)
    folder = make_program_folder(build.resolve())
    failures = 0
    try:
        for road in ROADS:
            if chosen and road.__name__ not in chosen:
                continue
            try:
                road(folder)
                print("ok      " + road.__name__)
            except (RoadFailure, subprocess.SubprocessError) as e:
                failures += 1
                save_shot(road.__name__)
                print("FAILED  %s: %s" % (road.__name__, e))
    finally:
        forget_settings()
        wine("--wineserver", "--wait", check=False)
        shutil.rmtree(folder, ignore_errors=True)
    print("screenshots in %s" % SHOTS)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
