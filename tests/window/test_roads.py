#!/usr/bin/env python3
"""Whole roads through the built launcher in a real X server.

Usage: test_roads.py --program PAXTE --message-box MESSAGE_BOX ROAD
ROAD is one of: song_window, cycles_and_launch, window_and_settings, dense_screen,
list_is_a_pipe, bom_list, utf16_lists, no_window_manager, session_end, scale_fits, twm_frames,
odd_program_folders, shift_jis_list, escape_closes_songs, quick_clicks, keyboard_only,
few_colour_screens, locale_lists, two_monitors, two_monitors_openbox, monitor_unplugged, panel_on_primary,
desktop_number_past_the_work_areas, monitors_off_the_screen, dense_two_monitors,
dense_two_monitors_openbox.
Needs DISPLAY with a window manager (openbox); without DISPLAY it exits 77 (skipped).
The roads from no_window_manager on bring X servers of their own (Xvfb); the
two-monitor roads exit 77 when theirs cannot be split into RandR monitors.
"""

import argparse
import ctypes
import ctypes.util
import os
import re
import shutil
import signal
import subprocess
import sys
import time
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, str(Path(__file__).resolve().parent))
from launcher_driver import (  # noqa: E402
    LIST_FILES, MAIN_SIZE, Faces, Folders, Launcher, LinuxTarget, RoadFailure, badge_clicks_to_first, describe,
    dialogs_titled, drag, expect_settings, keep_images, kill_group, move_pointer, run, until,
    work_area_top, TITLE, WAIT)
from private_display import DesktopUnavailable, PrivateDisplay  # noqa: E402
from xlib_client import XClient  # noqa: E402

# Client points of the main face (inside its regions).
CLOSE, MINIMISE, BAND = (340, 10), (300, 10), (100, 10)
SONG_BAR, MODE_BAR, RANK_BAR, BADGE, LAUNCH = (200, 30), (150, 50), (175, 70), (50, 85), (290, 70)
SONG_BAR_LEFT_EDGE = (106, 30)

# Entries other than "steps\e<edition>_<n>.stp", and the step files that exist
# below the launcher's current directory (not below its own folder).
ENTRIES = {(3, 4): "rec", (3, 6): "none"}
PRESENT = [(3, 1), (1, 3), (1, 52)]


def song_point(slot):
    """The middle of a slot's row and column on the song-select screen."""
    row = (slot - 1) % 16
    return (100 if slot <= 16 else 390, 46 + 24 * row + 12)


class Road:
    """What the roads need: a target (how to install, start and read the
    program), the faces it should show, and the reference message box (None
    where the dialogs are drawn otherwise: their text is then not compared)."""

    def __init__(self, target, message_box):
        self.target = target
        self.folders = Folders(self.target, ENTRIES, PRESENT)
        self.faces = Faces()
        self.message_box = message_box

    def face(self, song, mode, rank, edition, status="ready", about=False, mark=None):
        """The face for a choice, whose chart status in the road's lists
        (ENTRIES) is `status`, with the keyboard mark on `mark` (Faces.MARKS)."""
        return self.faces.main(song, mode, rank, edition, status=status, about=about, mark=mark)

    def start(self):
        return Launcher(self.target, self.folders)

    def expect_viewer_starts(self, count, what):
        until(lambda: len(self.folders.viewer_starts()) >= count, what)
        starts = self.folders.viewer_starts()
        if len(starts) != count:
            raise RoadFailure("the viewer started %d times, not %d: %s" % (len(starts), count, starts))
        return starts[-1]

    def expect_viewer(self, step_file, count):
        argc, cwd, args = self.expect_viewer_starts(count, "the viewer to start with " + step_file)
        want_cwd = self.target.cwd_text(self.folders.cwd)
        if (argc, args, cwd) != (1, [step_file], want_cwd):
            raise RoadFailure("the viewer got %d argument(s) %s in %s; expected only %r in %s"
                              % (argc, args, cwd, step_file, want_cwd))

    def close(self):
        self.folders.remove()


# --- road 1 ------------------------------------------------------------------------------

def song_window(road):
    """The song bar opens the song window; only available songs are taken."""
    app = road.start()
    try:
        main, songs = app.main, app.songs
        if songs.viewable():
            raise RoadFailure("the song window shows before the song bar is clicked")
        main.wait_shows(road.face(1, 1, 5, 3), "the first face")
        for edition, rank in badge_clicks_to_first(3, 5):  # to edition 1, Basic -> Normal
            main.click(*BADGE)
            main.wait_shows(road.face(1, 1, rank, edition), "edition %d" % edition)

        main.click(*SONG_BAR)
        until(songs.viewable, "the song window to open")
        if songs.position() != (263, 161):
            raise RoadFailure("the song window opened at %s, not (263, 161)" % (songs.position(),))
        songs.wait_shows(road.faces.songs(1), "edition 1's song-select screen")
        main.click(*MODE_BAR)  # the main window takes no clicks meanwhile
        songs.click(*song_point(14))  # not in edition 1: nothing
        songs.click(260, 200, button=3)
        until(lambda: not songs.viewable(), "a right click to close the song window")
        main.wait_shows(road.face(1, 1, 1, 1), "the unchanged face after the right click")

        main.click(*SONG_BAR)
        until(songs.viewable, "the song window to open again")
        moved = drag(songs, (260, 20), (40, 30))  # above the rows: a move
        songs.press_until(*song_point(16), lambda: not songs.viewable(),
                          "the song window to close on the press on song 16")
        main.wait_shows(road.face(16, 1, 1, 1), "song 16")

        main.click(*SONG_BAR)
        until(songs.viewable, "the song window to open a third time")
        if songs.position() != moved:
            raise RoadFailure("the song window came back at %s, not where it was left, %s"
                              % (songs.position(), moved))
        songs.click(*song_point(27))
        until(lambda: not songs.viewable(), "the song window to close on song 27")
        main.wait_shows(road.face(27, 1, 1, 1), "song 27")

        main.click(*CLOSE)
        app.ended("the close button")
    finally:
        app.kill()
    expect_settings(road.target, 10, 10, 27, 1, 1, 1, "after the song window road")


# --- road 2 ------------------------------------------------------------------------------

def dialog(app):
    """The one message box the launcher shows, checked to be a dialog."""
    box = until(lambda: (app.dialogs() or [None])[0], "the error dialog")
    if len(app.dialogs()) != 1:
        raise RoadFailure("%d windows titled %r besides the main window" % (len(app.dialogs()), TITLE))
    if "_NET_WM_WINDOW_TYPE_DIALOG" not in box.prop("_NET_WM_WINDOW_TYPE"):
        raise RoadFailure("the window titled %r is no dialog: %s"
                          % (TITLE, box.prop("_NET_WM_WINDOW_TYPE")))
    return box


def dismiss(box, what):
    box.activate()
    run("xdotool", "key", "Return")
    until(lambda: not box.viewable(), what + " to go on Return")


def with_reference_box(road, text, besides, meanwhile, own_pixels=False):
    """Shows the reference box with `text` and returns its picture: what the
    launcher's box must show. While it has the focus, runs `meanwhile`.
    `besides`: the launcher's windows, which are not the box; `own_pixels`:
    how it is photographed (see XWindow)."""
    process = subprocess.Popen([road.message_box, TITLE, text], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, start_new_session=True)
    try:
        box = until(lambda: (dialogs_titled(TITLE, besides) or [None])[0], "the reference box")
        box.own_pixels = own_pixels
        picture = box.screenshot()
        box.activate()
        until(lambda: run("xdotool", "getactivewindow").stdout.strip() == box.wid,
              "the reference box to have the focus")
        meanwhile()
        dismiss(box, "the reference box")
        process.wait(timeout=10)
        return picture
    finally:
        kill_group(process)


def reference_box_shows_every_character(road, text, besides):
    """The reference box with `text`, which must find a font for each of its
    characters: the box repeats its message on stderr where it cannot."""
    process = subprocess.Popen([road.message_box, TITLE, text], stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE, start_new_session=True)
    try:
        box = until(lambda: (dialogs_titled(TITLE, besides) or [None])[0], "the reference box")
        dismiss(box, "the reference box")
        _, errors = process.communicate(timeout=10)
    finally:
        kill_group(process)
    if errors:
        raise RoadFailure("the box cannot show every character of %r: %s"
                          % (text, errors.decode(errors="replace").strip()))


def missing_file_text(road, step_file):
    """The missing-file dialog's text: it names where the launcher looked, its
    current directory."""
    return ("脚譜ファイル「" + road.target.cwd_text(road.folders.cwd) + "/" + step_file +
            "」が発見できませんでした。")


def expect_box_reads(road, app, shown, text, what, meanwhile, own_pixels=False):
    """Checks that the picture `shown` of the launcher's box is the reference
    box's with `text`, running `meanwhile` while that one has the focus.
    Without a reference box only `meanwhile` runs."""
    if not road.message_box:
        meanwhile()
        return
    wanted = with_reference_box(road, text, [app.main.wid, app.songs.wid], meanwhile, own_pixels)
    if shown.difference(wanted) is not None:
        keep_images(what, shown, wanted)
        raise RoadFailure("the dialog does not read %r: %s"
                          % (text, describe(shown.difference(wanted))))


def cycles_and_launch(road):
    """Mode, rank and edition cycles, the information face, and the launch button."""
    app = road.start()
    try:
        main = app.main
        main.wait_shows(road.face(1, 1, 5, 3, "ready"), "the first face")
        main.click(*LAUNCH)
        road.expect_viewer("STEPS\\E3_1.STP", 1)

        main.click(*MODE_BAR)
        main.wait_shows(road.face(1, 2, 5, 3, "rec"), "double Basic, not ready")
        main.click(*LAUNCH)  # not ready: nothing
        main.click(*MODE_BAR)
        main.wait_shows(road.face(1, 3, 5, 3, "none"), "couple Basic, no chart")
        main.click(*LAUNCH)  # no chart: nothing
        main.click(*MODE_BAR)
        main.wait_shows(road.face(1, 1, 5, 3), "single again")
        main.click(*SONG_BAR_LEFT_EDGE)  # one pixel left of the song bar: nothing
        main.click(*RANK_BAR)
        main.wait_shows(road.face(1, 1, 3, 3, "ready"), "rank Another")

        # Its step file lies below the launcher's own folder only, not below
        # the current directory, where the launcher looks.
        decoy = road.folders.program / "steps"
        decoy.mkdir(exist_ok=True)
        (decoy / "e3_2.stp").write_bytes(b"steps\r\n")
        main.click(*LAUNCH)
        box = dialog(app)
        shown = box.screenshot()
        dismiss(box, "the error dialog")

        def another_program_has_the_focus():
            # The click that activates the launcher counts like any other.
            for edition, rank in badge_clicks_to_first(3, 3):  # to edition 1, Another stays
                main.click(*BADGE)
                main.wait_shows(road.face(1, 1, rank, edition), "edition %d, clicked while inactive"
                                % edition)
        expect_box_reads(road, app, shown, missing_file_text(road, "STEPS\\E3_2.STP"),
                         "the missing-file dialog", another_program_has_the_focus)
        if road.message_box:
            # A folder named in Korean: neither of the box's own fonts has
            # Hangul, so fontconfig's fallback draws it.
            reference_box_shows_every_character(
                road, "脚譜ファイル「/home/플레이어/노래/STEPS\\E3_2.STP」が発見できませんでした。",
                [main.wid, app.songs.wid])
        main.click(*LAUNCH)
        road.expect_viewer("STEPS\\E1_3.STP", 2)

        main.click(*SONG_BAR, button=3)
        main.wait_shows(road.face(1, 1, 3, 1, about=True), "the information face")
        main.click(*MODE_BAR)  # ignored on the information face
        main.click(*LAUNCH)
        main.click(*SONG_BAR)
        main.click(*MODE_BAR, button=3)
        main.wait_shows(road.face(1, 1, 3, 1), "the main face again, unchanged")
        if app.songs.viewable() or app.dialogs():
            raise RoadFailure("a click on the information face opened a window")
        main.click(*CLOSE)
        app.ended("the close button")
    finally:
        app.kill()
    road.expect_viewer_starts(2, "no further viewer")


# --- road 3 ------------------------------------------------------------------------------

def processor_seconds(process):
    """The processor time `process` has used, its own and the system's for it."""
    fields = Path("/proc/%d/stat" % process.pid).read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def expect_asleep(app, what):
    """An idle launcher sleeps until something comes: over two seconds it
    keeps a processor busy for less than half of them (a loop that spins
    takes all)."""
    before, start = processor_seconds(app.process), time.monotonic()
    time.sleep(2)
    share = (processor_seconds(app.process) - before) / (time.monotonic() - start)
    if share >= 0.5:
        raise RoadFailure("the idle launcher, %s, kept a processor %.0f%% busy" % (what, 100 * share))


def expect_place(window, place, what):
    if window.position() != place:
        raise RoadFailure("%s: the main window is at %s, not %s" % (what, window.position(), place))


def minimise(window):
    # The release comes only after the window has gone, so the next press must
    # still count (the close button acts on the press).
    window.press_until(*MINIMISE, window.iconic, "the minimise button to iconify the window")


def window_and_settings(road):
    """Move, minimise, and the three ways to end; each restart restores."""
    app = road.start()  # nothing stored
    try:
        main = app.main
        expect_place(main, (10, 10), "first start")
        main.click(*MODE_BAR)
        main.click(*BADGE)
        main.wait_shows(road.face(1, 2, 1, 1), "double Normal, edition 1")
        place = drag(main, BAND, (200, 150))
        minimise(main)
        main.activate()
        until(lambda: main.viewable() and not main.iconic(), "the window to come back")
        main.wait_shows(road.face(1, 2, 1, 1), "the face after minimising")
        main.click(*CLOSE)
        app.ended("the close button")
    finally:
        app.kill()
    expect_settings(road.target, place[1], place[0], 1, 2, 1, 1, "after the close button")

    app = road.start()
    try:
        main = app.main
        expect_place(main, place, "restart after the close button")
        main.wait_shows(road.face(1, 2, 1, 1), "the restored choice")
        main.click(*RANK_BAR)
        main.wait_shows(road.face(1, 2, 2, 1), "double Hard")
        place = drag(main, BAND, (-100, 60))
        main.activate()
        run("xdotool", "key", "alt+F4")
        app.ended("Alt+F4")
    finally:
        app.kill()
    expect_settings(road.target, place[1], place[0], 1, 2, 2, 1, "after Alt+F4")

    app = road.start()
    try:
        main = app.main
        expect_place(main, place, "restart after Alt+F4")
        main.wait_shows(road.face(1, 2, 2, 1), "the choice restored after Alt+F4")
        main.click(*BADGE)
        main.wait_shows(road.face(1, 2, 2, 2), "edition 2")
        minimise(main)
        expect_asleep(app, "minimised")
        app.terminate()
        app.ended("SIGTERM")
    finally:
        app.kill()
    expect_settings(road.target, place[1], place[0], 1, 2, 2, 2, "after SIGTERM while minimised")


# --- road 4 ------------------------------------------------------------------------------

def set_screen_dpi(dpi):
    """Sets (or with None removes) Xft.dpi in the root window's resources, as
    a desktop does for a dense screen."""
    if dpi is None:
        run("xprop", "-root", "-remove", "RESOURCE_MANAGER")
    else:
        run("xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set", "RESOURCE_MANAGER",
            "Xft.dpi:\t%d\n" % dpi)


def dense_screen(road):
    """At Xft.dpi 192 both windows are twice as large, every skin pixel a 2x2
    square, and every click lands on the face pixel it shows."""
    s = 2
    set_screen_dpi(96 * s)
    try:
        app = Launcher(road.target, road.folders, scale=s)
        try:
            main, songs = app.main, app.songs
            main.wait_shows(road.face(1, 1, 5, 3).enlarged(s), "the first face, doubled")
            # The rank bar begins at face x 122: screen x 243 shows face x 121
            # and misses it, 244 hits it. Had 243 hit too, the rank would have
            # gone two steps (Basic, Another, Maniac), not one.
            main.click(243, RANK_BAR[1] * s)
            main.click(244, RANK_BAR[1] * s)
            main.wait_shows(road.face(1, 1, 3, 3).enlarged(s), "one step of the rank, doubled")

            main.click(SONG_BAR[0] * s, SONG_BAR[1] * s)
            until(songs.viewable, "the song window to open")
            size = songs.info()["size"]
            if size != (524 * s, 441 * s):
                raise RoadFailure("the song window opened at %s, not %s" % (size, (524 * s, 441 * s)))
            # At (263, 161) it would reach past the 1280 x 1024 test screen's
            # right and bottom edges: it is moved just inside them.
            place = (min(263, 1280 - size[0]), min(161, 1024 - size[1]))
            if songs.position() != place:
                raise RoadFailure("the song window opened at %s, not %s" % (songs.position(), place))
            songs.wait_shows(road.faces.songs(3).enlarged(s), "edition 3's song screen, doubled")
            x, y = song_point(16)
            songs.press_until(x * s, y * s, lambda: not songs.viewable(),
                              "the song window to close on the press on song 16")
            main.wait_shows(road.face(16, 1, 3, 3).enlarged(s), "song 16, doubled")
            main.click(CLOSE[0] * s, CLOSE[1] * s)
            app.ended("the close button at 2x")
        finally:
            app.kill()
    finally:
        set_screen_dpi(None)
    expect_settings(road.target, 10, 10, 16, 1, 3, 3, "after the road at 2x")


# --- road 5 ------------------------------------------------------------------------------

def list_is_a_pipe(road):
    """A step list that is a named pipe: the error box comes up at once (a plain
    open would wait for a writer forever) and its Return ends the launcher."""
    folder = road.folders.program
    (folder / "paxte_10.ini").unlink()
    os.mkfifo(folder / "paxte_10.ini")
    with open(road.folders.root / "launcher.log", "ab") as log:
        process = subprocess.Popen(road.target.command(folder), cwd=road.folders.cwd,
                                   env=road.target.environment(road.folders), stdout=log,
                                   stderr=subprocess.STDOUT, start_new_session=True)
    try:
        def box():
            if process.poll() is not None:
                raise RoadFailure("the launcher ended with %s before showing its error"
                                  % process.returncode)
            return (dialogs_titled(TITLE) or [None])[0]
        dismiss(until(box, "the error box about the pipe"), "the error box")
        try:
            code = process.wait(timeout=WAIT)
        except subprocess.TimeoutExpired:
            raise RoadFailure("the error box's Return did not end the launcher") from None
        if code != 1:
            raise RoadFailure("the launcher ended with %s, not 1" % code)
    finally:
        kill_group(process)


# --- road 6 ------------------------------------------------------------------------------

def bom_list(road):
    """A step list saved as "UTF-8 with BOM" resolves as it does without the mark."""
    edition3 = road.folders.program / LIST_FILES[3]
    edition3.write_bytes(b"\xef\xbb\xbf" + edition3.read_bytes())
    app = road.start()
    try:
        main = app.main
        main.wait_shows(road.face(1, 1, 5, 3, "ready"), "the first face")
        main.click(*LAUNCH)
        road.expect_viewer("STEPS\\E3_1.STP", 1)
        main.click(*MODE_BAR)  # entry 4 is "rec"
        main.wait_shows(road.face(1, 2, 5, 3, "rec"), "double Basic, not ready")
        if app.dialogs():
            raise RoadFailure("the list with a byte-order mark gave a message")
        main.click(*CLOSE)
        app.ended("the close button")
    finally:
        app.kill()


def utf16_lists(road):
    """A step list that Notepad saved as "Unicode" (UTF-16 behind its mark,
    either byte order), copied from Windows, resolves as the same list in
    UTF-8 does: the name that is not ASCII reaches the viewer in UTF-8, and
    the entries after it are read too."""
    edition3 = road.folders.program / LIST_FILES[3]
    kept = edition3.read_bytes()
    text = kept.decode("ascii").replace("steps\\e3_1.stp", "steps\\ソＢ.stp")
    (road.folders.cwd / "steps" / "ソＢ.stp").write_bytes(b"steps\r\n")
    try:
        for count, encoding in enumerate(("utf-16-le", "utf-16-be"), 1):
            edition3.write_bytes("\ufeff".encode(encoding) + text.encode(encoding))
            app = road.start()
            try:
                main = app.main
                main.wait_shows(road.face(1, 1, 5, 3, "ready"), encoding + ": the first face")
                main.click(*LAUNCH)
                road.expect_viewer("STEPS\\ソＢ.STP", count)
                main.click(*MODE_BAR)  # entry 4 is "rec"
                main.wait_shows(road.face(1, 2, 5, 3, "rec"), encoding + ": double Basic, not ready")
                if app.dialogs():
                    raise RoadFailure("the list in %s gave a message" % encoding)
                main.click(*CLOSE)
                app.ended(encoding + ": the close button")
            finally:
                app.kill()
            road.target.forget_settings()
    finally:
        edition3.write_bytes(kept)


# --- the desktops beyond openbox --------------------------------------------------------

def store_settings(target, top, left, song, mode, rank, edition):
    """Writes the settings file as an earlier run would have left it."""
    folder = target.config / "Halvoria"
    folder.mkdir(parents=True, exist_ok=True)
    values = (("Top", top), ("Left", left), ("Song", song), ("Mode", mode), ("Rank", rank),
              ("ZOBAer", edition), ("LastVer", 1))
    (folder / "PAXTE.ini").write_text("[PAXTE]\n" + "".join("%s=%d\n" % v for v in values))


def expect_ended(app, what, code):
    got = app.ended(what)
    if got != code:
        raise RoadFailure("%s ended the launcher with %s, not %d" % (what, got, code))


def moved_and_closed(app, delta, what):
    """Drags the main window by its title band, closes it and returns the place."""
    place = drag(app.main, BAND, delta)
    app.main.click(*CLOSE)
    app.ended("the close button " + what)
    return place


class CreatedPlaces:
    """The places windows are created at, as xev sees them on the root:
    compositors that keep a window's first place show it there."""

    def __init__(self, log):
        self.log = log
        with open(log, "wb") as out:
            self.process = subprocess.Popen(["stdbuf", "-oL", "xev", "-root", "-event", "substructure",
                                             "-event", "property"], stdout=out,
                                            stderr=subprocess.DEVNULL)
        # xev listens once it reports a change made after it started.
        def listening():
            run("xprop", "-root", "-f", "_PAXTE_PROBE", "8s", "-set", "_PAXTE_PROBE", "1")
            return "_PAXTE_PROBE" in self.log.read_text()
        until(listening, "xev to listen", interval=0.1)

    def of(self, window):
        pattern = r"CreateNotify event.*\n\s*parent 0x[0-9a-f]+, window %s, \((-?\d+),(-?\d+)\)" % (
            hex(int(window.wid)))
        found = until(lambda: re.search(pattern, self.log.read_text()),
                      "the creation of %s in xev's log" % window.what)
        return int(found.group(1)), int(found.group(2))

    def stop(self):
        self.process.terminate()
        self.process.wait()


def no_window_manager(road):
    """With no window manager, a minimise press is carried out by nobody: the
    window stays, and every click still shows; the program moves it itself.
    Each window is created where it is first shown."""
    with PrivateDisplay():
        store_settings(road.target, 400, 600, 1, 1, 5, 3)
        created = CreatedPlaces(road.folders.root / "xev.log")
        app = road.start()
        try:
            main = app.main
            expect_place(main, (600, 400), "the stored place")
            for window, place in ((main, (600, 400)), (app.songs, (263, 161))):
                if created.of(window) != place:
                    raise RoadFailure("%s was created at %s, not where it is first shown, %s"
                                      % (window.what, created.of(window), place))
            main.wait_shows(road.face(1, 1, 5, 3), "the first face")
            main.click(*MINIMISE)
            if not main.viewable() or main.iconic():
                raise RoadFailure("with no window manager the window left the screen")
            main.click(*MODE_BAR)
            main.wait_shows(road.face(1, 2, 5, 3, "rec"), "a mode click after the minimise press")
            main.click(*SONG_BAR, button=3)
            main.wait_shows(road.face(1, 2, 5, 3, about=True), "the information face")
            main.click(*RANK_BAR, button=3)
            main.wait_shows(road.face(1, 2, 5, 3, "rec"), "the main face again")
            place = moved_and_closed(app, (80, 60), "with no window manager")
        finally:
            app.kill()
            created.stop()
    expect_settings(road.target, place[1], place[0], 1, 2, 5, 3, "after the road with no window manager")


def end_by_hangup(app, display):
    app.process.send_signal(signal.SIGHUP)
    return 0


def end_by_server_going(app, display):
    display.end_server()
    return 1


def end_by_xkill(app, display):
    run("xkill", "-id", app.main.wid)
    return 1


def end_by_destroying(app, display):
    """Another client destroys the main window, through Xlib itself (no X
    tool does only that)."""
    xlib = ctypes.CDLL(ctypes.util.find_library("X11"))
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XDestroyWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    other = xlib.XOpenDisplay(display.name.encode())
    if not other:
        raise RoadFailure("cannot open %s to destroy the window" % display.name)
    xlib.XDestroyWindow(other, int(app.main.wid))
    xlib.XCloseDisplay(other)
    return 0


SESSION_ENDS = [("SIGHUP", end_by_hangup), ("the X server going away", end_by_server_going),
                ("xkill on the window", end_by_xkill),
                ("the window destroyed by another client", end_by_destroying)]


def session_end(road):
    """However the session ends, the choice and the place are saved."""
    for what, end in SESSION_ENDS:
        with PrivateDisplay() as display:
            store_settings(road.target, 200, 300, 1, 1, 5, 3)
            app = road.start()
            try:
                main = app.main
                main.click(*MODE_BAR)
                main.wait_shows(road.face(1, 2, 5, 3, "rec"), "double Basic, before " + what)
                place = drag(main, BAND, (40, 30))
                expect_ended(app, what, end(app, display))
            finally:
                app.kill()
        expect_settings(road.target, place[1], place[0], 1, 2, 5, 3, "after " + what)


# Screen, Xft.dpi, the scale the windows get, and the song picked.
SCALES = [("1280x1024", 288, 2, 32), ("1366x768", 144, 1, 32), ("800x600", 192, 1, 32),
          ("640x400", 192, 1, 17)]


def scale_fits(road):
    """The scale is the largest, not above the desktop's, at which the song
    window fits the screen; on a screen smaller than it its rows start on it."""
    for size, dpi, s, song in SCALES:
        with PrivateDisplay(size) as display:
            set_screen_dpi(dpi)
            display.start_manager("openbox")
            store_settings(road.target, 10, 10, 1, 1, 5, 3)
            app = Launcher(road.target, road.folders, scale=s)
            what = "%s at Xft.dpi %d" % (size, dpi)
            try:
                main, songs = app.main, app.songs
                main.wait_shows(road.face(1, 1, 5, 3).enlarged(s), "the first face on " + what)
                main.click(SONG_BAR[0] * s, SONG_BAR[1] * s)
                until(songs.viewable, "the song window to open on " + what)
                info = songs.info()
                width, height = display.size
                if info["size"] != (524 * s, 441 * s):
                    raise RoadFailure("on %s the song window is %s, not %s"
                                      % (what, info["size"], (524 * s, 441 * s)))
                fits = 524 * s <= width and 441 * s <= height
                inside = (0 <= info["x"] and 0 <= info["y"] and
                          (info["x"] + info["size"][0] <= width and info["y"] + info["size"][1] <= height
                           if fits else info["x"] + 46 < width and info["y"] + 46 < height))
                if not inside:
                    raise RoadFailure("on %s the song window is at %s, off the screen"
                                      % (what, songs.position()))
                x, y = song_point(song)
                songs.press_until(x * s, y * s, lambda: not songs.viewable(),
                                  "the song window to close on song %d on %s" % (song, what))
                main.wait_shows(road.face(song, 1, 5, 3).enlarged(s), "song %d on %s" % (song, what))
                main.click(CLOSE[0] * s, CLOSE[1] * s)
                app.ended("the close button on " + what)
            finally:
                app.kill()


def parent_of(window):
    out = run("xwininfo", "-tree", "-id", window.wid).stdout
    root = re.search(r"Root window id: (0x[0-9a-f]+)", out).group(1)
    parent = re.search(r"Parent window id: (0x[0-9a-f]+)", out).group(1)
    return None if parent == root else parent


def twm_frames(road):
    """openbox gives way to twm, which frames the window and has no
    _NET_WM_MOVERESIZE: a drag still moves it, and the place stored is the one
    it comes back to, start after start."""
    with PrivateDisplay() as display:
        openbox = display.start_manager("openbox")
        store_settings(road.target, 200, 300, 1, 1, 5, 3)
        app = road.start()
        try:
            main = app.main
            display.stop_manager(openbox)
            display.start_manager("twm")
            until(lambda: parent_of(main), "twm to frame the window")
            main.wait_shows(road.face(1, 1, 5, 3), "the face in twm's frame")
            place = moved_and_closed(app, (60, 40), "under twm")
        finally:
            app.kill()
        expect_settings(road.target, place[1], place[0], 1, 1, 5, 3, "after the drag under twm")
        for run_number in range(1, 4):
            app = road.start()
            try:
                until(lambda: parent_of(app.main), "twm to frame the window")
                expect_place(app.main, place, "start %d under twm" % run_number)
                # The pointer is still where the last run's close button was,
                # and xdotool waits for a move that would not come.
                app.main.point(*BAND)
                app.main.click(*CLOSE)
                app.ended("the close button under twm")
            finally:
                app.kill()
            expect_settings(road.target, place[1], place[0], 1, 1, 5, 3,
                            "after start %d under twm" % run_number)


def odd_program_folders(road):
    """The program's own folder is a Linux name, taken as it is spelled."""
    for name in ("trailing-blank ", "back\\slash"):
        folder = road.folders.root / name / "prog"
        folder.parent.mkdir()
        road.folders.program.rename(folder)
        road.folders.program = folder
        app = road.start()
        try:
            app.main.wait_shows(road.face(1, 1, 5, 3), "the first face in %r" % name)
            app.main.click(*LAUNCH)
            road.expect_viewer("STEPS\\E3_1.STP", 1)
            app.main.click(*CLOSE)
            app.ended("the close button")
        finally:
            app.kill()
        (folder / "zoba.log").unlink()


# --- quick clicks ---------------------------------------------------------------------

QUICK_CYCLES = 300
# Far more than a click takes, even on a loaded machine: a click that waits
# for some other event to act never acts here, as nothing else comes.
CLICK_ACTS_WITHIN = 3.0


def quick_clicks(road):
    """Each press and its release arrive together, as a touchpad tap or a
    remote desktop sends them: with no window manager (so no other event comes
    after them), every click opens or closes the song window on its own."""
    with PrivateDisplay() as display, XClient(display.name) as x:
        store_settings(road.target, 10, 10, 1, 1, 5, 3)
        app = road.start()
        try:
            main, songs = app.main, app.songs
            main.wait_shows(road.face(1, 1, 5, 3), "the first face")
            bar = main.screen_point(*SONG_BAR)
            for cycle in range(1, QUICK_CYCLES + 1):
                x.click(*bar)
                until(lambda: x.viewable(songs.wid), "click %d on the song bar to open the song "
                      "window" % cycle, timeout=CLICK_ACTS_WITHIN, interval=0.005)
                x.click(*songs.screen_point(260, 200), button=3)
                until(lambda: not x.viewable(songs.wid), "right click %d to close the song "
                      "window" % cycle, timeout=CLICK_ACTS_WITHIN, interval=0.005)
            main.wait_shows(road.face(1, 1, 5, 3), "the face after the quick clicks")
            main.click(*CLOSE)
            app.ended("the close button")
        finally:
            app.kill()


# --- an 8-bit screen ------------------------------------------------------------------

def visual_bits(wid):
    """The bits of red, green and blue of the visual window `wid` is drawn in,
    which must be a TrueColor one: in any other the face's pixels are indexes
    into a colormap, most of whose entries are black."""
    visual = re.search(r"Visual: (0x[0-9a-f]+)", run("xwininfo", "-id", wid).stdout).group(1)
    screens = run("xdpyinfo").stdout
    found = re.search(r"visual id:\s+%s\b\s+class:\s+(\w+).*?red, green, blue masks:\s+(0x[0-9a-f]+), "
                      r"(0x[0-9a-f]+), (0x[0-9a-f]+)" % visual, screens, re.S)
    if not found:
        raise RoadFailure("xdpyinfo does not list the window's visual %s" % visual)
    if found.group(1) != "TrueColor":
        raise RoadFailure("the window is drawn in visual %s, a %s one" % (visual, found.group(1)))
    return [bin(int(mask, 16)).count("1") for mask in found.groups()[1:]]


def level_tables(bits):
    """For each channel, the level of its bits nearest to each 8-bit value:
    what a visual of so few levels must show for that colour, and what a
    screenshot's 8-bit value stands for."""
    tables = []
    for b in bits:
        top = (1 << b) - 1
        tables.append(bytes(int(v * top / 255 + 0.5) for v in range(256)))
    return tables


def off_levels(shown, expected, bits):
    """How many pixels of `shown` are not at the levels nearest to the
    colours of `expected`, and the first of them as (x, y, shown, expected)."""
    tables = level_tables(bits)
    channels = [(shown.rgb[c::3].translate(t), expected.rgb[c::3].translate(t)) for c, t in enumerate(tables)]
    if all(a == b for a, b in channels):
        return 0, None
    off = [i for i in range(shown.width * shown.height) if any(a[i] != b[i] for a, b in channels)]
    first = off[0]
    return len(off), (first % shown.width, first // shown.width, shown.rgb[3 * first:3 * first + 3].hex(),
                      expected.rgb[3 * first:3 * first + 3].hex())


def quantised_alike(shown, expected, bits):
    """True when `shown` is `expected` as a visual with `bits` of each channel
    must show it: every channel at the level nearest to the picture's."""
    if (shown.width, shown.height) != (expected.width, expected.height):
        return False
    return off_levels(shown, expected, bits)[0] == 0


def wait_quantised(window, expected, bits, what):
    def alike():
        return window.viewable() and quantised_alike(window.screenshot(), expected, bits)
    try:
        until(alike, what)
    except RoadFailure:
        shown = window.screenshot() if window.viewable() else None
        keep_images(what, shown, expected)
        detail = ""
        if shown is not None and (shown.width, shown.height) == (expected.width, expected.height):
            count, (x, y, got, wanted) = off_levels(shown, expected, bits)
            detail = (": %d of %d pixels are off the nearest levels, the first at (%d, %d) shows #%s for "
                      "#%s, and %.0f%% of the pixels are black where the picture has %.0f%%"
                      % (count, shown.width * shown.height, x, y, got, wanted, 100 * dark_share(shown),
                         100 * dark_share(expected)))
        raise RoadFailure("%s does not show %s at the nearest of %s levels a channel%s"
                          % (window.what, what, [1 << b for b in bits], detail)) from None


def dark_share(picture):
    """The share of a picture's pixels that are all but black."""
    dark = sum(1 for i in range(0, len(picture.rgb), 3) if max(picture.rgb[i:i + 3]) < 0x40)
    return dark / (picture.width * picture.height)


# Screens of few colours: their depth, and what it makes of the default visual.
FEW_COLOUR_SCREENS = [
    (8, "8-bit PseudoColor by default, beside 8-bit TrueColor"),
    (15, "15-bit TrueColor"),
    (16, "16-bit TrueColor"),
]


def few_colour_screens(road):
    """On each screen of few colours the faces are drawn in its deepest
    TrueColor visual, right to the depth's levels, the clicks work, and the
    message box shows dark text on light."""
    for depth, what in FEW_COLOUR_SCREENS:
        with PrivateDisplay(depth=depth) as display:
            display.start_manager("openbox")
            store_settings(road.target, 10, 10, 1, 1, 5, 3)
            app = Launcher(road.target, road.folders, own_pixels=True)
            try:
                drive_few_colours(road, app, what)
                app.main.click(*CLOSE)
                app.ended("the close button on " + what)
            finally:
                app.kill()
        expect_settings(road.target, 10, 10, 16, 1, 3, 3, "after the road on " + what)


def drive_few_colours(road, app, what):
    main, songs = app.main, app.songs
    bits = visual_bits(main.wid)
    wait_quantised(main, road.face(1, 1, 5, 3), bits, "the first face on " + what)
    main.click(*MODE_BAR)
    wait_quantised(main, road.face(1, 2, 5, 3, "rec"), bits, "a mode click on " + what)
    main.click(*MODE_BAR)
    main.click(*MODE_BAR)
    main.click(*RANK_BAR)
    wait_quantised(main, road.face(1, 1, 3, 3), bits, "rank Another on " + what)
    main.click(*LAUNCH)  # its step file is missing
    box = dialog(app)
    # Maybe drawn in a visual other than the root's: only its own pixels tell.
    box.own_pixels = True
    shown = box.screenshot()
    dismiss(box, "the error dialog on " + what)
    # Its text is dark on light: a visual that draws the runs on black makes
    # it unreadable (and the reference box alike).
    if dark_share(shown) > 0.1:
        keep_images("the box on " + what, shown, shown)
        raise RoadFailure("the message box on %s is %.0f%% black" % (what, 100 * dark_share(shown)))
    expect_box_reads(road, app, shown, missing_file_text(road, "STEPS\\E3_2.STP"),
                     "the missing-file dialog on " + what, lambda: None, own_pixels=True)
    main.click(*SONG_BAR)
    until(songs.viewable, "the song window to open on " + what)
    wait_quantised(songs, road.faces.songs(3), bits, "the song screen on " + what)
    songs.press_until(*song_point(16), lambda: not songs.viewable(),
                      "the song window to close on song 16 on " + what)
    wait_quantised(main, road.face(16, 1, 3, 3), bits, "song 16 on " + what)


# --- a Japanese list ------------------------------------------------------------------------------

def shift_jis_list(road):
    """A Japanese player's list from Windows, in code page 932, on a Linux disk
    where the step files have UTF-8 names: under LANG=ja_JP.UTF-8 "ソ" (83 5C,
    whose second byte is a backslash) and "ＢＣ" (82 61 82 62, second bytes "a"
    and "b") reach the viewer whole, in UTF-8, and a missing one is named
    legibly."""
    os.environ.pop("LC_ALL", None)
    os.environ.pop("LC_CTYPE", None)
    os.environ["LANG"] = "ja_JP.UTF-8"
    edition3 = road.folders.program / LIST_FILES[3]
    text = edition3.read_bytes().decode("ascii")
    text = text.replace("steps\\e3_1.stp", "steps\\ソＢ.stp").replace("steps\\e3_2.stp",
                                                                       "steps\\ＢＣ.stp")
    edition3.write_bytes(text.encode("cp932"))
    (road.folders.cwd / "steps" / "ソＢ.stp").write_bytes(b"steps\r\n")
    app = road.start()
    try:
        main = app.main
        main.wait_shows(road.face(1, 1, 5, 3, "ready"), "the first face")
        main.click(*LAUNCH)
        road.expect_viewer("STEPS\\ソＢ.STP", 1)
        main.click(*RANK_BAR)
        main.wait_shows(road.face(1, 1, 3, 3, "ready"), "rank Another")
        main.click(*LAUNCH)  # its step file is missing
        box = dialog(app)
        shown = box.screenshot()
        dismiss(box, "the error dialog")
        expect_box_reads(road, app, shown, missing_file_text(road, "STEPS\\ＢＣ.STP"),
                         "the missing-file dialog in Japanese", lambda: None)
        main.click(*CLOSE)
        app.ended("the close button")
    finally:
        app.kill()
    road.expect_viewer_starts(1, "no further viewer")

# --- Escape -----------------------------------------------------------------------------------

def escape_in(road, app, what):
    """Escape closes the song window without a song, wherever the pointer is;
    in the main window it does nothing."""
    main, songs = app.main, app.songs
    main.wait_shows(road.face(1, 1, 5, 3), "the first face " + what)
    run("xdotool", "key", "Escape")
    main.click(*MODE_BAR)  # the key was not taken for anything: the click shows
    main.wait_shows(road.face(1, 2, 5, 3, "rec"), "a mode click after Escape " + what)
    for _ in range(3):
        main.click(*SONG_BAR)
        until(songs.viewable, "the song window to open " + what)
        songs.wait_shows(road.faces.songs(3), "edition 3's song-select screen " + what)
        move_pointer(5, 1000)  # the keyboard goes with the window, not the pointer
        run("xdotool", "key", "Escape")
        until(lambda: not songs.viewable(), "Escape to close the song window " + what)
    main.wait_shows(road.face(1, 2, 5, 3, "rec"), "the unchanged face after Escape " + what)
    main.click(*CLOSE)
    app.ended("the close button " + what)


def escape_closes_songs(road):
    """Escape under the shared window manager and under none."""
    for manager in ("openbox", None):
        with PrivateDisplay() as display:
            if manager:
                display.start_manager(manager)
            road.target.forget_settings()
            app = road.start()
            try:
                escape_in(road, app, "under " + (manager or "no window manager"))
            finally:
                app.kill()
            expect_settings(road.target, 10, 10, 1, 2, 5, 3, "after Escape")

# --- the keyboard alone ------------------------------------------------------------------------

def keys(*names):
    run("xdotool", "key", *names)


def keyboard_only(road):
    """A song picked, the mode and rank changed and the viewer started from the
    keyboard alone, the pointer far off; keys typed into another program and a
    key held in the song window as it picks a song do nothing in the main
    window; Alt+F4 is the window manager's and closes."""
    app = road.start()
    try:
        main, songs = app.main, app.songs
        move_pointer(5, 1000)
        main.wait_shows(road.face(1, 1, 5, 3), "the first face, with no mark")
        # Keys typed into another program are that program's.
        with_reference_box(road, "another program", [main.wid, songs.wid],
                           lambda: keys("m", "e", "i"))
        main.activate()  # the window manager gives the launcher the keyboard back
        main.wait_shows(road.face(1, 1, 5, 3), "the face, unchanged by keys typed elsewhere")
        keys("Return")
        until(songs.viewable, "Return to open the song window")
        songs.wait_shows(road.faces.songs(3, mark=1), "the mark on the current song")
        keys("Down", "Down", "Right")
        songs.wait_shows(road.faces.songs(3, mark=19), "the mark moved to song 19")
        keys("1", "6")
        songs.wait_shows(road.faces.songs(3, mark=16), "song 16 marked by its number")
        keys("space")
        until(lambda: not songs.viewable(), "Space to pick song 16")
        main.wait_shows(road.face(16, 1, 5, 3, mark="song"), "song 16, the mark on the song bar")
        keys("m")
        main.wait_shows(road.face(16, 2, 5, 3, mark="mode"), "M: double")
        keys("shift+m")
        main.wait_shows(road.face(16, 1, 5, 3, mark="mode"), "Shift+M: single again")
        keys("r")
        main.wait_shows(road.face(16, 1, 3, 3, mark="rank"), "R: Another")
        keys("e")
        main.wait_shows(road.face(16, 1, 3, 1, mark="edition"), "E: edition 1")
        keys("v")
        road.expect_viewer("STEPS\\E1_52.STP", 1)
        main.wait_shows(road.face(16, 1, 3, 1, mark="launch"), "V: the mark on the launch button")

        # Held down as it picks song 15, Return repeats in the main window,
        # which has the keyboard then: the repeats must not open the songs again.
        keys("Return")
        until(songs.viewable, "Return to open the song window again")
        keys("Up")
        songs.wait_shows(road.faces.songs(1, mark=15), "edition 1, the mark on song 15")
        run("xdotool", "keydown", "Return")
        try:
            until(lambda: not songs.viewable(), "a held Return to pick song 15")
            # For as long as the server repeats the key many times over (25
            # a second after 660 ms, as Xvfb does), the window stays closed.
            watch_until = time.monotonic() + 1.5
            while time.monotonic() < watch_until:
                if songs.viewable():
                    raise RoadFailure("the held Return opened the song window again")
        finally:
            run("xdotool", "keyup", "Return")
        main.wait_shows(road.face(15, 1, 3, 1, mark="song"), "song 15 after the release")
        if songs.viewable():
            raise RoadFailure("the held Return opened the song window again")
        keys("alt+F4")
        app.ended("Alt+F4")
    finally:
        app.kill()
    expect_settings(road.target, 10, 10, 15, 1, 3, 1, "after the keyboard road")

# --- lists in players' locales --------------------------------------------------------------------

# (locale, the list's entry 1 in its bytes, the step file's name on disk, what
# the viewer gets): GBK text that is also well-formed UTF-8 (学习 is D1 A7 CF B0,
# "ѧϰ"), names on disk in KOI8-R and EUC-JP, and code page 949's undefined pair
# A2 E8, which glibc's decoder swallows, before 가.
LOCALE_LISTS = [
    ("zh_CN.UTF-8", "steps\\学习.stp".encode("gbk"), "学习.stp".encode(), "STEPS\\学习.STP".encode()),
    ("ru_RU.KOI8-R", "steps\\песня.stp".encode("cp1251"), "песня.stp".encode("koi8-r"),
     "STEPS\\ПЕСНЯ.STP".encode("koi8-r")),
    ("ja_JP.EUC-JP", "steps\\ソＢ.stp".encode("cp932"), "ソＢ.stp".encode("euc-jp"),
     "STEPS\\ソＢ.STP".encode("euc-jp")),
    ("ko_KR.UTF-8", b"steps\\\xa2\xe8\xb0\xa1", b"\xa2\xe8" + "가".encode(),
     b"STEPS\\\xa2\xe8" + "가".encode()),
]


def viewer_arguments(road):
    """The arguments of every viewer start, as bytes: a locale's own character
    set need not be UTF-8."""
    log = road.folders.program / "zoba.log"
    text = log.read_bytes() if log.exists() else b""
    return re.findall(rb"arg=(.*)\n", text)


def locale_lists(road):
    """Lists from Windows players under their locales: the step file that is
    there starts, spelled as it is on disk, where the launcher looked for a
    name in another reading or character set, or died at start (ko_KR)."""
    os.environ.pop("LC_ALL", None)
    os.environ.pop("LC_CTYPE", None)
    edition3 = road.folders.program / LIST_FILES[3]
    kept = edition3.read_bytes()
    try:
        for count, (locale, entry, on_disk, viewer_gets) in enumerate(LOCALE_LISTS, 1):
            os.environ["LANG"] = locale
            edition3.write_bytes(kept.replace(b"steps\\e3_1.stp", entry))
            step_file = road.folders.cwd / "steps" / os.fsdecode(on_disk)
            step_file.write_bytes(b"steps\r\n")
            app = road.start()
            try:
                app.main.wait_shows(road.face(1, 1, 5, 3, "ready"), locale + ": the first face")
                app.main.click(*LAUNCH)
                until(lambda: len(viewer_arguments(road)) >= count, locale + ": the viewer to start")
                got = viewer_arguments(road)[-1]
                if got != viewer_gets:
                    raise RoadFailure("%s: the viewer got %r, not %r" % (locale, got, viewer_gets))
                app.main.click(*CLOSE)
                app.ended(locale + ": the close button")
            finally:
                app.kill()
                step_file.unlink()
    finally:
        edition3.write_bytes(kept)
        os.environ["LANG"] = "C.UTF-8"


# --- two monitors ------------------------------------------------------------------------

MONITOR = (1280, 1024)
SONGS = (524, 441)


class Layout:
    """The other monitor at (0, 0) and the primary beside it at `offset`."""

    def __init__(self, what, offset):
        self.what, self.offset = what, offset
        self.screen = (MONITOR[0] + offset[0], MONITOR[1] + offset[1])

    def monitors(self):
        return {"other": (0, 0) + MONITOR, "*primary": self.offset + MONITOR}

    def on_primary(self, x, y):
        return x + self.offset[0], y + self.offset[1]

    def across(self):
        """A place for the song window with most of it on the other monitor
        and the rest on the primary."""
        if self.offset[0]:
            return MONITOR[0] - SONGS[0] + 200, 161
        return 263, MONITOR[1] - SONGS[1] + 150


LAYOUTS = [Layout("the primary on the right", (1280, 0)), Layout("the primary below", (0, 1024))]


def song_window_at(songs, place, what):
    if songs.position() != place:
        raise RoadFailure("%s: the song window is at %s, not %s" % (what, songs.position(), place))


def reopened(app, what):
    app.main.click(*SONG_BAR)
    until(app.songs.viewable, "the song window to open " + what)


def closed(songs, what):
    songs.click(260, 20, button=3)
    until(lambda: not songs.viewable(), "a right click to close the song window " + what)


def two_monitors_road(road, layout, display):
    """A first start on the primary; the main window dragged to the other
    monitor, where the song window then first opens; the song window left
    across both monitors and then on the primary, which is unplugged: each
    time it opens it lies inside the main window's monitor."""
    app = road.start()  # nothing stored
    try:
        main, songs = app.main, app.songs
        expect_place(main, layout.on_primary(10, 10), "first start with " + layout.what)
        main.wait_shows(road.face(1, 1, 5, 3), "the first face with " + layout.what)
        # From the primary to (300, 200) on the other monitor.
        home = drag(main, BAND, (300 - 10 - layout.offset[0], 200 - 10 - layout.offset[1]))

        reopened(app, "first, the main window on the other monitor")
        song_window_at(songs, (263, 161), "opened first beside the main window")
        songs.wait_shows(road.faces.songs(3), "edition 3's song-select screen")
        across = layout.across()
        drag(songs, (260, 20), (across[0] - 263, across[1] - 161))
        closed(songs, "left across both monitors")
        reopened(app, "after it was left across both monitors")
        inside = (min(across[0], MONITOR[0] - SONGS[0]), min(across[1], MONITOR[1] - SONGS[1]))
        song_window_at(songs, inside, "opened again after it was left across both monitors")

        drag(songs, (260, 20), layout.offset)  # wholly onto the primary
        closed(songs, "left on the primary")
        display.remove_monitor("primary", MONITOR)
        reopened(app, "after the monitor it was left on was unplugged")
        song_window_at(songs, inside, "opened after the monitor it was left on was unplugged")
        songs.click(*song_point(3))
        until(lambda: not songs.viewable(), "the song window to close on song 3")
        main.wait_shows(road.face(3, 1, 5, 3), "song 3")
        main.click(*CLOSE)
        app.ended("the close button")
    finally:
        app.kill()
    expect_settings(road.target, home[1], home[0], 3, 1, 5, 3, "after the road with " + layout.what)

    app = road.start()
    try:
        expect_place(app.main, home, "restart on the one monitor left")
        app.main.wait_shows(road.face(3, 1, 5, 3), "the restored choice")
        app.main.click(*MODE_BAR)
        app.main.wait_shows(road.face(3, 2, 5, 3), "a mode click on the one monitor left")
        app.main.click(*CLOSE)
        app.ended("the close button")
    finally:
        app.kill()
    expect_settings(road.target, home[1], home[0], 3, 2, 5, 3, "after the restart with " + layout.what)


def panel_on_primary(road):
    """Two monitors, the primary on the right (at +1920+0) with a 40-pixel
    panel along its top, under openbox: a first start opens 10 pixels right
    of and below the corner of the primary's work area, its title band clear
    of the panel, and the close stores that place."""
    if not shutil.which("openbox"):
        raise DesktopUnavailable("openbox is not installed")
    with PrivateDisplay("3840x1080") as display:
        display.split({"other": (0, 0, 1920, 1080), "*primary": (1920, 0, 1920, 1080)})
        display.start_manager("openbox")
        panel = subprocess.Popen([sys.executable, str(Path(__file__).resolve().parent / "top_panel.py"),
                                  "1920", "1920", "40"])
        try:
            until(lambda: work_area_top() == 40, "openbox to leave the panel out of the work area")
            road.target.forget_settings()
            app = road.start()
            try:
                expect_place(app.main, (1930, 50), "a first start below the primary's panel")
                app.main.wait_shows(road.face(1, 1, 5, 3), "the first face below the panel")
                app.main.click(*CLOSE)
                app.ended("the close button")
            finally:
                app.kill()
        finally:
            panel.terminate()
            panel.wait()
    expect_settings(road.target, 50, 1930, 1, 1, 5, 3, "after a first start below the panel")


def on_two_monitors(manager):
    """The two-monitor road under `manager` (None: no window manager), with
    each layout in turn."""
    def road_on(road):
        if manager and not shutil.which(manager):
            raise DesktopUnavailable("%s is not installed" % manager)
        for layout in LAYOUTS:
            with PrivateDisplay("%dx%d" % layout.screen) as display:
                display.split(layout.monitors())
                if manager:
                    display.start_manager(manager)
                road.target.forget_settings()
                two_monitors_road(road, layout, display)
    return road_on


def monitor_unplugged(road):
    """The monitor under the main window is unplugged while the program runs:
    the song window then opens inside the monitor that is left, as the
    monitors are asked anew after the unplugging."""
    layout = LAYOUTS[0]
    with PrivateDisplay("%dx%d" % layout.screen) as display:
        display.split(layout.monitors())
        road.target.forget_settings()
        app = road.start()
        try:
            main, songs = app.main, app.songs
            main.wait_shows(road.face(1, 1, 5, 3), "the first face")
            drag(main, BAND, (300 - 10 - layout.offset[0], 200 - 10))
            reopened(app, "with the main window on the other monitor")
            song_window_at(songs, (263, 161), "opened beside the main window")
            closed(songs, "before the unplugging")
            run("xrandr", "--delmonitor", "other")
            reopened(app, "after the main window's monitor was unplugged")
            left, top = songs.position()
            if left < layout.offset[0] or left + SONGS[0] > layout.screen[0]:
                raise RoadFailure("the song window opened at %s, not inside the primary monitor"
                                  " left at x %d to %d" % ((left, top), layout.offset[0],
                                                          layout.screen[0]))
            closed(songs, "on the monitor left")
            main.click(*CLOSE)
            app.ended("the close button")
        finally:
            app.kill()


# --- what any client may set on the root --------------------------------------------------

def desktop_number_past_the_work_areas(road):
    """_NET_CURRENT_DESKTOP names a desktop the work areas do not reach
    (4294967295, which any client may set), with no work area and with one for
    desktop 0 only: the launcher starts at its stored place, the song window
    opens at its place on the whole monitor, and the close stores the place."""
    for areas in (None, "0, 0, 1280, 500"):
        what = "desktop 4294967295 with the work areas %s" % (areas,)
        # No window manager, which would set the desktop back.
        with PrivateDisplay("1280x1024"):
            run("xprop", "-root", "-f", "_NET_CURRENT_DESKTOP", "32c", "-set",
                "_NET_CURRENT_DESKTOP", "4294967295")
            if areas:
                run("xprop", "-root", "-f", "_NET_WORKAREA", "32c", "-set", "_NET_WORKAREA", areas)
            store_settings(road.target, 150, 200, 1, 1, 5, 3)
            app = road.start()
            try:
                main, songs = app.main, app.songs
                expect_place(main, (200, 150), what)
                main.wait_shows(road.face(1, 1, 5, 3), "the first face with " + what)
                reopened(app, "with " + what)
                # Inside desktop 0's 500 rows it would stand at (263, 59).
                song_window_at(songs, (263, 161), what)
                closed(songs, "with " + what)
                main.click(*CLOSE)
                app.ended("the close button with " + what)
            finally:
                app.kill()
            expect_settings(road.target, 150, 200, 1, 1, 5, 3, "after the road with " + what)


def monitors_off_the_screen(road):
    """RandR monitors may be set where the screen is not. One far off as the
    primary beside one on the screen: the first place is on the one on the
    screen. With the far one alone, the whole screen is the monitor: the
    stored place stands, takes clicks, and is what the close stores."""
    far = (-31072, -31072, 1280, 1024)
    with PrivateDisplay("1600x1024") as display:
        display.split({"*far": far, "near": (320, 0, 1280, 1024)})
        road.target.forget_settings()
        app = road.start()
        try:
            expect_place(app.main, (330, 10), "first start beside a primary off the screen")
            app.main.wait_shows(road.face(1, 1, 5, 3), "the first face beside a far primary")
            app.main.click(*CLOSE)
            app.ended("the close button beside a far primary")
        finally:
            app.kill()
        expect_settings(road.target, 10, 330, 1, 1, 5, 3, "after the start beside a far primary")

        run("xrandr", "--delmonitor", "near")
        store_settings(road.target, 150, 200, 1, 1, 5, 3)
        app = road.start()
        try:
            expect_place(app.main, (200, 150), "the stored place, only a far monitor listed")
            app.main.click(*MODE_BAR)
            app.main.wait_shows(road.face(1, 2, 5, 3, "rec"), "a mode click, only a far monitor listed")
            app.main.click(*CLOSE)
            app.ended("the close button, only a far monitor listed")
        finally:
            app.kill()
        expect_settings(road.target, 150, 200, 1, 2, 5, 3, "after the start with a far monitor")


# --- a dense desktop on two monitors of two sizes ---------------------------------------------

# GDK_SCALE=2 on a 1920 x 1200 primary with a 1024 x 768 monitor to its right,
# where the song window fits only at 1x.
DENSE_MONITORS = {"*primary": (0, 0, 1920, 1200), "small": (1920, 0, 1024, 768)}
SMALL = DENSE_MONITORS["small"]


def at(point, s):
    return point[0] * s, point[1] * s


def expect_scale(app, s, corner, what):
    """The main window drawn at `s`, its corner at `corner`, and the song
    window at the same scale when it opens next."""
    size = at(MAIN_SIZE, s)
    try:
        until(lambda: app.main.info()["size"] == size, "the main window at %dx %s" % (s, what))
    except RoadFailure:
        raise RoadFailure("%s: the main window is %s, not %s (%dx)"
                          % (what, app.main.info()["size"], size, s)) from None
    expect_place(app.main, corner, what)


def song_window_fits(app, s, monitor, what):
    """Opens the song window from the main window at scale `s` and expects it
    at that scale, wholly inside `monitor` (left, top, width, height)."""
    app.main.click(*at(SONG_BAR, s))
    until(app.songs.viewable, "the song window to open " + what)
    info = app.songs.info()
    left, top, width, height = monitor
    if info["size"] != at(SONGS, s):
        raise RoadFailure("%s: the song window opened %s, not %s (%dx)"
                          % (what, info["size"], at(SONGS, s), s))
    if not (left <= info["x"] and info["x"] + info["size"][0] <= left + width and
            top <= info["y"] and info["y"] + info["size"][1] <= top + height):
        raise RoadFailure("%s: the song window opened at %s, %s, past the edge of the monitor %s"
                          % (what, (info["x"], info["y"]), info["size"], monitor))
    return info["x"], info["y"]


def scale_follows_monitor_road(road, manager):
    """A first start on the primary at 2x; the main window dragged onto the
    small monitor is redrawn at 1x with its corner kept, and the song window
    opens there at 1x, every song on the screen; dragged back, both are at 2x
    again. A stored place on the small monitor starts at 1x there."""
    road.target.gdk_scale = 2
    app = Launcher(road.target, road.folders, scale=2)  # nothing stored
    try:
        main, songs = app.main, app.songs
        expect_place(main, (10, 10), "first start at 2x")
        main.wait_shows(road.face(1, 1, 5, 3).enlarged(2), "the first face at 2x")
        main.click(*at(MODE_BAR, 2))
        main.wait_shows(road.face(1, 2, 5, 3, "rec").enlarged(2), "a mode click at 2x")
        song_window_fits(app, 2, DENSE_MONITORS["*primary"], "at 2x")
        song_window_at(songs, (263, 161), "its first place at 2x")
        songs.wait_shows(road.faces.songs(3).enlarged(2), "edition 3's song screen at 2x")
        closed(songs, "at 2x")

        corner = drag(main, at(BAND, 2), (SMALL[0] + 300 - 10, 200 - 10))
        expect_scale(app, 1, corner, "dragged onto the small monitor")
        main.wait_shows(road.face(1, 2, 5, 3, "rec"), "the face at 1x on the small monitor")
        place = song_window_fits(app, 1, SMALL, "on the small monitor")
        song_window_at(songs, (SMALL[0], 161), "kept inside the small monitor")
        songs.wait_shows(road.faces.songs(3), "edition 3's song screen at 1x")
        songs.press_until(*song_point(32), lambda: not songs.viewable(),
                          "the song window to close on song 32 at %s" % (place,))
        main.wait_shows(road.face(32, 2, 5, 3), "song 32 at 1x")
        if manager:
            minimise(main)
            main.activate()
            until(lambda: main.viewable() and not main.iconic(), "the window to come back")
            expect_scale(app, 1, corner, "restored on the small monitor")
            main.wait_shows(road.face(32, 2, 5, 3), "the face restored at 1x")

        home = drag(main, BAND, (400 - corner[0], 300 - corner[1]))
        expect_scale(app, 2, home, "dragged back onto the primary")
        main.wait_shows(road.face(32, 2, 5, 3).enlarged(2), "the face at 2x again")
        song_window_fits(app, 2, DENSE_MONITORS["*primary"], "back on the primary")
        songs.wait_shows(road.faces.songs(3).enlarged(2), "edition 3's song screen at 2x again")
        closed(songs, "back on the primary")
        main.click(*at(CLOSE, 2))
        app.ended("the close button at 2x")
    finally:
        app.kill()
    expect_settings(road.target, home[1], home[0], 32, 2, 5, 3, "after the drags")

    store_settings(road.target, 250, SMALL[0] + 380, 32, 2, 5, 3)
    app = Launcher(road.target, road.folders, scale=1)
    try:
        expect_scale(app, 1, (SMALL[0] + 380, 250), "a stored place on the small monitor")
        app.main.wait_shows(road.face(32, 2, 5, 3), "the stored choice at 1x")
        song_window_fits(app, 1, SMALL, "at the start on the small monitor")
        closed(app.songs, "at the start on the small monitor")
        app.main.click(*CLOSE)
        app.ended("the close button at 1x")
    finally:
        app.kill()
    expect_settings(road.target, 250, SMALL[0] + 380, 32, 2, 5, 3, "after the start at 1x")


def scale_follows_monitor(manager):
    """The road of the scale that follows the monitor under `manager` (None:
    no window manager, where the launcher moves the window itself)."""
    def road_on(road):
        if manager and not shutil.which(manager):
            raise DesktopUnavailable("%s is not installed" % manager)
        screen = (max(l + w for l, _, w, _ in DENSE_MONITORS.values()),
                  max(t + h for _, t, _, h in DENSE_MONITORS.values()))
        with PrivateDisplay("%dx%d" % screen) as display:
            display.split(DENSE_MONITORS)
            if manager:
                display.start_manager(manager)
            road.target.forget_settings()
            try:
                scale_follows_monitor_road(road, manager)
            finally:
                road.target.gdk_scale = None
    return road_on


ROADS = {f.__name__: f for f in (song_window, cycles_and_launch, window_and_settings,
                                 dense_screen, list_is_a_pipe, bom_list, utf16_lists, no_window_manager,
                                 session_end, scale_fits, twm_frames, odd_program_folders,
                                 shift_jis_list, escape_closes_songs, quick_clicks,
                                 keyboard_only, few_colour_screens, locale_lists, monitor_unplugged,
                                 panel_on_primary, desktop_number_past_the_work_areas,
                                 monitors_off_the_screen)}
ROADS.update(two_monitors=on_two_monitors(None), two_monitors_openbox=on_two_monitors("openbox"))
ROADS.update(dense_two_monitors=scale_follows_monitor(None),
             dense_two_monitors_openbox=scale_follows_monitor("openbox"))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--message-box", required=True)
    parser.add_argument("road", choices=sorted(ROADS))
    args = parser.parse_args()
    if not os.environ.get("DISPLAY"):
        print("skipped: no X server in DISPLAY (scripts/test starts one)")
        sys.exit(77)
    if subprocess.run(["wmctrl", "-m"], capture_output=True).returncode != 0:
        print("FAILED %s: no window manager runs in DISPLAY %s; the roads need one (openbox)"
              % (args.road, os.environ["DISPLAY"]))
        sys.exit(1)
    road = Road(LinuxTarget(args.program), args.message_box)
    try:
        ROADS[args.road](road)
    except DesktopUnavailable as reason:
        print("skipped %s: %s" % (args.road, reason))
        sys.exit(77)
    except RoadFailure as failure:
        print("FAILED %s: %s" % (args.road, failure))
        log = road.folders.root / "launcher.log"
        if log.exists() and log.stat().st_size:
            print("the launcher wrote:\n" + log.read_text(errors="replace"))
        sys.exit(1)
    finally:
        road.close()
    print("ok %s" % args.road)


if __name__ == "__main__":
    main()
