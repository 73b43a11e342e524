"""Drives a PAXTE launcher in a real X server as a player would.

Python's standard library, PIL for the skin pictures and the X tools: xdotool
and xwininfo/xprop to find windows and click, ImageMagick's `import` for
screenshots (read as PPM).
The faces the launcher should show are composed here from the skin pictures,
independently of the launcher's drawing code. Nothing here knows how the
program is built: a Target says how to install and start it and where it
keeps its settings, so the same roads can drive another build of it.

Every wait is a bounded poll on something a player could see (a window, its
pixels, a file), never a fixed sleep alone.
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

import PIL.Image

TITLE = "PAXTE 0.02"
SONG_CAPTION = "frm_Songs2"
MAIN_SIZE = (360, 106)
SONGS_SIZE = (524, 441)
WAIT = 10.0
ASSETS = Path(__file__).resolve().parents[2] / "assets"

# The editions, from their files (editions/*.json) as the build reads them.
sys.dont_write_bytecode = True  # nothing left beside the artwork
sys.path.insert(0, str(ASSETS))
import edition_files  # noqa: E402

EDITIONS = {e["stored"]: e for e in edition_files.read_editions()}
RANK_NUMBERS = {"Normal": 1, "Hard": 2, "Another": 3, "Maniac": 4, "Basic": 5}


def next_edition(edition, rank):
    """Where a click on the badge goes from `edition` and `rank`: the next
    edition, round to the first after the last, with the rank carried over as
    a player sees it: Basic and Normal or Hard stand in for each other, and a
    rank the edition still lacks becomes its hardest."""
    edition = edition % len(EDITIONS) + 1
    ranks = [RANK_NUMBERS[name] for name in EDITIONS[edition]["ranks"]]
    if rank not in ranks:
        rank = {5: 1, 1: 5, 2: 5}.get(rank, rank)
    return edition, rank if rank in ranks else ranks[-1]


def badge_clicks_to_first(edition, rank):
    """The (edition, rank) each click on the badge shows, from `edition` on
    until edition 1."""
    shown = []
    while not shown or shown[-1][0] != 1:
        edition, rank = next_edition(edition, rank)
        shown.append((edition, rank))
    return shown


class RoadFailure(AssertionError):
    pass


def until(check, what, timeout=WAIT, interval=0.05):
    """Polls `check` until it returns something true, which is returned."""
    deadline = time.monotonic() + timeout
    while True:
        result = check()
        if result:
            return result
        if time.monotonic() > deadline:
            raise RoadFailure("timed out after %.0f s waiting for %s" % (timeout, what))
        time.sleep(interval)


def run(*args, check=True, binary=False):
    result = subprocess.run([str(a) for a in args], capture_output=True, text=not binary,
                            timeout=30)
    if check and result.returncode != 0:
        raise RoadFailure("%s failed (%d): %s" % (" ".join(map(str, args)), result.returncode,
                                                  result.stderr))
    return result


# --- pictures ------------------------------------------------------------------------

class Image:
    """RGB pixels, rows top to bottom, three bytes a pixel."""

    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, bytes(rgb)

    @classmethod
    def from_ppm(cls, data):
        # "P6 <w> <h> <maxval>" and one whitespace byte, then the pixels.
        fields = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
        if not fields or fields.group(3) != b"255":
            raise RoadFailure("not an 8-bit binary PPM: %r" % data[:20])
        width, height = int(fields.group(1)), int(fields.group(2))
        rgb = data[fields.end():fields.end() + 3 * width * height]
        if len(rgb) != 3 * width * height:
            raise RoadFailure("truncated PPM")
        return cls(width, height, rgb)

    def blanked(self, box):
        """A copy with the pixels inside (left, top, right, bottom) black."""
        rgb = bytearray(self.rgb)
        left, top, right, bottom = box
        for y in range(max(top, 0), min(bottom, self.height)):
            start, end = 3 * (y * self.width + max(left, 0)), 3 * (y * self.width + min(right, self.width))
            rgb[start:end] = bytes(max(end - start, 0))
        return Image(self.width, self.height, rgb)

    def enlarged(self, scale):
        """Every pixel a scale x scale square, as a dense screen shows a face."""
        rows = []
        for y in range(self.height):
            row = self.rgb[3 * self.width * y:3 * self.width * (y + 1)]
            wide = b"".join(row[i:i + 3] * scale for i in range(0, len(row), 3))
            rows.append(wide * scale)
        return Image(self.width * scale, self.height * scale, b"".join(rows))

    def to_ppm(self):
        return b"P6\n%d %d\n255\n" % (self.width, self.height) + self.rgb

    def difference(self, other):
        """None when equal; else (count, (left, top, right, bottom)) of differing pixels."""
        if (self.width, self.height) != (other.width, other.height):
            return (-1, (0, 0, self.width, self.height))
        if self.rgb == other.rgb:
            return None
        count, box = 0, [self.width, self.height, 0, 0]
        a, b = memoryview(self.rgb), memoryview(other.rgb)
        row = 3 * self.width
        for y in range(self.height):
            if a[y * row:(y + 1) * row] == b[y * row:(y + 1) * row]:
                continue
            for x in range(self.width):
                i = y * row + 3 * x
                if a[i:i + 3] != b[i:i + 3]:
                    count += 1
                    box = [min(box[0], x), min(box[1], y), max(box[2], x + 1), max(box[3], y + 1)]
        return (count, tuple(box))


def screen_area(x, y, width, height):
    data = run("import", "-window", "root", "-crop", "%dx%d+%d+%d" % (width, height, x, y),
               "+repage", "-depth", "8", "ppm:-", binary=True).stdout
    return Image.from_ppm(data)


def window_pixels(wid):
    data = run("import", "-window", wid, "-depth", "8", "ppm:-", binary=True).stdout
    return Image.from_ppm(data)


def read_bmp(path):
    """An Image from a BMP file, decoded by PIL rather than the launcher's decoder."""
    with PIL.Image.open(path) as picture:
        rgb = picture.convert("RGB")
    return Image(rgb.width, rgb.height, rgb.tobytes())


class Canvas:
    """A face being composed: copies of picture rectangles onto it."""

    def __init__(self, picture):
        self.width, self.height, self.rgb = picture.width, picture.height, bytearray(picture.rgb)

    def copy(self, dst, picture, src):
        """Copies src (left, top, right, bottom) of `picture` onto dst, each
        destination pixel showing the nearest source pixel at or before it (a
        198-pixel strip on 199 repeats one column)."""
        (dl, dt, dr, db), (sl, st, sr, sb) = dst, src
        for j in range(db - dt):
            sy = st + j * (sb - st) // (db - dt)
            for i in range(dr - dl):
                sx = sl + i * (sr - sl) // (dr - dl)
                d, s = 3 * ((dt + j) * self.width + dl + i), 3 * (sy * picture.width + sx)
                self.rgb[d:d + 3] = picture.rgb[s:s + 3]

    def frame(self, box, picture):
        """Sets the pixels just inside the edges of `box` to the colour of the
        corner pixel of `picture`: the keyboard mark, which the skin draws in
        its rim's colour."""
        (left, top, right, bottom), colour = box, picture.rgb[0:3]
        for y in range(top, bottom):
            for x in range(left, right):
                if x in (left, right - 1) or y in (top, bottom - 1):
                    d = 3 * (y * self.width + x)
                    self.rgb[d:d + 3] = colour

    def image(self):
        return Image(self.width, self.height, self.rgb)


class Faces:
    """The faces the launcher should show, composed here from the skin pictures
    (assets/*.bmp) by the layout rules of the main face and the song screens,
    with nothing of the launcher's own drawing code."""

    SONG_TITLE, MODE_BAR, RANK_BAR = (106, 20, 305, 40), (94, 42, 202, 59), (121, 63, 229, 80)
    LAUNCH, BADGE = (230, 40, 359, 99), (0, 69, 102, 105)
    OVERLAYS = {"none": "img_no", "rec": "img_notReady"}
    SCREENS = {stored: e["song_screen"] for stored, e in EDITIONS.items()}

    def __init__(self, assets=ASSETS):
        self.assets, self.pictures = Path(assets), {}

    def picture(self, name):
        if name not in self.pictures:
            self.pictures[name] = read_bmp(self.assets / (name + ".bmp"))
        return self.pictures[name]

    # Where the keyboard mark frames each element the keys work.
    MARKS = {"song": SONG_TITLE, "mode": MODE_BAR, "rank": RANK_BAR, "edition": BADGE,
             "launch": LAUNCH}

    def main(self, song, mode, rank, edition, status="ready", about=False, mark=None):
        """The main face for a choice; `status` is the launch button's: "ready",
        "rec" (not ready) or "none" (no chart); `mark`, the element the
        keyboard mark frames (a key of MARKS), if any."""
        if about:
            return self.picture("img_About")
        face = Canvas(self.picture("img_main"))
        if 1 <= song <= 16:
            face.copy(self.SONG_TITLE, self.picture("img_songs"), (0, 20 * song - 20, 198, 20 * song))
        elif 17 <= song <= 32:
            face.copy(self.SONG_TITLE, self.picture("img_songs"),
                      (199, 20 * song - 340, 397, 20 * song - 320))
        face.copy(self.MODE_BAR, self.picture("img_modes"), (0, 18 * mode - 18, 108, 18 * mode - 1))
        face.copy(self.RANK_BAR, self.picture("img_modes"), (0, 18 * rank + 56, 108, 18 * rank + 73))
        if status in self.OVERLAYS:
            face.copy(self.LAUNCH, self.picture(self.OVERLAYS[status]), (0, 0, 129, 59))
        elif status != "ready":
            raise ValueError("no launch button state %r" % status)
        top = 37 * (edition - 1)
        face.copy(self.BADGE, self.picture("img_ver"), (0, top, 102, top + 36))
        if mark:
            face.frame(self.MARKS[mark], self.picture("img_main"))
        return face.image()

    def songs(self, edition, mark=None):
        """An edition's song-select screen: its picture, whole, with the
        keyboard mark framing the name of song `mark`, if any."""
        screen = self.picture(self.SCREENS[edition])
        if mark is None:
            return screen
        face, row = Canvas(screen), (mark - 1) % 16
        left, right = (25, 267) if mark <= 16 else (286, 494)
        face.frame((left, 46 + 24 * row, right, 70 + 24 * row), screen)
        return face.image()


# --- X windows -----------------------------------------------------------------------

class XWindow:
    def __init__(self, wid, what, own_pixels=False):
        """`own_pixels`: screenshots read the window's own pixels, for X servers
        whose root window holds no picture of the screen (a rootless XWayland);
        otherwise they read the screen where the window is, so that whatever
        covers it shows too."""
        self.wid, self.what, self.own_pixels = str(wid), what, own_pixels

    def info(self):
        """The window's absolute position (its own corner: the outer corner of
        a border the window manager draws on it), the width of that border,
        its size inside the border and its map state, from xwininfo."""
        out = run("xwininfo", "-id", self.wid, check=False).stdout
        fields = dict(re.findall(r"^\s*([A-Za-z -]+):\s+(.*)$", out, re.M))
        if "Width" not in fields:
            return None
        return {"x": int(fields["Absolute upper-left X"]), "y": int(fields["Absolute upper-left Y"]),
                "border": int(fields.get("Border width", 0)),
                "size": (int(fields["Width"]), int(fields["Height"])),
                "viewable": fields.get("Map State") == "IsViewable"}

    def position(self):
        info = self.info()
        return (info["x"], info["y"]) if info else None

    def viewable(self):
        info = self.info()
        return bool(info and info["viewable"])

    def prop(self, name):
        return run("xprop", "-id", self.wid, name, check=False).stdout

    def iconic(self):
        return ("Iconic" in self.prop("WM_STATE") or
                "_NET_WM_STATE_HIDDEN" in self.prop("_NET_WM_STATE"))

    def screenshot(self):
        info = self.info()
        if not info or not info["viewable"]:
            raise RoadFailure("%s is not on screen" % self.what)
        if self.own_pixels:
            return window_pixels(self.wid)
        return screen_area(info["x"] + info["border"], info["y"] + info["border"], *info["size"])

    def screen_point(self, x, y):
        info = self.info()
        return info["x"] + info["border"] + x, info["y"] + info["border"] + y

    def point(self, x, y):
        move_pointer(*self.screen_point(x, y))

    def click(self, x, y, button=1):
        """A press and a release at client pixel (x, y)."""
        move_pointer(*self.screen_point(x, y))
        run("xdotool", "click", button)

    def press_until(self, x, y, check, what):
        """Holds the left button at (x, y) until `check` holds, then lets go, as a
        player does when the press itself hides or minimises the window."""
        move_pointer(*self.screen_point(x, y))
        run("xdotool", "mousedown", "1")
        try:
            until(check, what)
        finally:
            run("xdotool", "mouseup", "1")

    def shows(self, expected, ignore=None):
        """True when the client area is exactly `expected`, apart from the box
        `ignore` (left, top, right, bottom) when one is given."""
        if not self.viewable():
            return False
        shot = self.screenshot()
        if ignore:
            shot, expected = shot.blanked(ignore), expected.blanked(ignore)
        return shot.difference(expected) is None

    def wait_shows(self, expected, what, timeout=WAIT, ignore=None):
        """Polls until the window's client area is exactly `expected`."""
        try:
            until(lambda: self.shows(expected, ignore), what, timeout)
        except RoadFailure:
            shot = self.screenshot() if self.viewable() else None
            if ignore:
                shot = shot and shot.blanked(ignore)
                expected = expected.blanked(ignore)
            detail = "not on screen" if shot is None else describe(shot.difference(expected))
            keep_images(what, shot, expected)
            raise RoadFailure("%s does not show %s: %s" % (self.what, what, detail)) from None

    def activate(self):
        run("xdotool", "windowactivate", "--sync", self.wid, check=False)


def describe(diff):
    if diff is None:
        return "it does now"
    count, box = diff
    if count < 0:
        return "another size"
    return "%d pixels differ within %s" % (count, box)


def keep_images(what, shot, expected):
    """Keeps the pictures of a failed comparison where the failure names them."""
    folder = Path(os.environ.get("PAXTE_ROAD_SHOTS", tempfile.gettempdir())) / "paxte-roads"
    folder.mkdir(parents=True, exist_ok=True)
    stem = re.sub(r"[^A-Za-z0-9]+", "-", what).strip("-")
    (folder / (stem + "-expected.ppm")).write_bytes(expected.to_ppm())
    if shot is not None:
        (folder / (stem + "-shown.ppm")).write_bytes(shot.to_ppm())
    print("pictures kept in %s/%s-*.ppm" % (folder, stem))


def work_area_top(env=None):
    """The top of the current desktop's work area, as _NET_WORKAREA gives it;
    None without one."""
    out = subprocess.run(["xprop", "-root", "_NET_WORKAREA"], env=env, capture_output=True,
                         text=True).stdout
    found = re.search(r"= (\d+), (\d+),", out)
    return found and int(found.group(2))


def windows_named(pattern, visible=True):
    args = ["xdotool", "search"] + (["--onlyvisible"] if visible else []) + ["--name", pattern]
    return run(*args, check=False).stdout.split()


def window_list():
    """wmctrl's list of managed windows. wmctrl fails with BadWindow when a
    window closes while it reads the list; that is a race of the tool, not of
    the program, so the list is read again."""
    def listed():
        result = run("wmctrl", "-l", check=False)
        # An empty list is a list too: return a true value either way.
        return [result.stdout] if result.returncode == 0 else None
    return until(listed, "a list of windows from wmctrl")[0]


def titled_windows(title):
    """Managed windows titled exactly `title`, as wmctrl reads them from
    _NET_WM_NAME (which xdotool does not search)."""
    ids = []
    for line in window_list().splitlines():
        parts = line.split(None, 3)
        if len(parts) == 4 and parts[3] == title:
            ids.append(str(int(parts[0], 16)))
    return ids


def dialogs_titled(title, besides=()):
    """Viewable dialog windows titled `title`, other than the windows `besides`."""
    boxes = [XWindow(w, "the dialog") for w in titled_windows(title) if w not in besides]
    return [b for b in boxes
            if b.viewable() and "_NET_WM_WINDOW_TYPE_DIALOG" in b.prop("_NET_WM_WINDOW_TYPE")]


def exact(title):
    return "^" + re.escape(title) + "$"


# --- the program folder --------------------------------------------------------------

LIST_FILES = {stored: e["list"] for stored, e in EDITIONS.items()}
LIST_SIZES = {stored: edition_files.list_size(e) for stored, e in EDITIONS.items()}

VIEWER_STAND_IN = """#!/bin/sh
# Records how the launcher started the viewer, beside itself.
log="$(dirname "$0")/zoba.log"
{
  printf 'start argc=%s cwd=%s\\n' "$#" "$(pwd)"
  for a in "$@"; do printf 'arg=%s\\n' "$a"; done
  printf 'end\\n'
} >> "$log"
"""


def viewer_starts(log):
    """(argc, cwd, [args]) of every start the viewer has recorded in `log` so far."""
    if not log.exists():
        return []
    records = re.findall(r"start argc=(\d+) cwd=(.*?)\n((?:arg=.*\n)*)end\n", log.read_text())
    return [(int(argc), cwd, re.findall(r"arg=(.*)\n", args)) for argc, cwd, args in records]


class Folders:
    """A program folder with its step lists and stand-in viewer, and a separate
    current directory for the launcher (step files are relative to it)."""

    def __init__(self, target, entries, present):
        """`entries` maps (edition, n) to a list entry other than the default
        "steps\\e<edition>_<n>.stp"; `present` lists (edition, n) whose step
        file exists below the current directory."""
        self.root = Path(tempfile.mkdtemp(prefix="paxte-roads-"))
        self.program = self.root / "program"
        self.cwd = self.root / "play"
        self.home = self.root / "home"
        for folder in (self.program, self.cwd / "steps", self.home):
            folder.mkdir(parents=True)
        for edition, count in LIST_SIZES.items():
            lines = [";list of the window roads, edition %d" % edition]
            for n in range(1, count + 1):
                entry = entries.get((edition, n), "steps\\e%d_%d.stp" % (edition, n))
                lines.append("%02d=%s" % (n % 100, entry))
            (self.program / LIST_FILES[edition]).write_bytes(
                ("\r\n".join(lines) + "\r\n").encode("ascii"))
        for edition, n in present:
            (self.cwd / "steps" / ("e%d_%d.stp" % (edition, n))).write_bytes(b"steps\r\n")
        target.install(self.program)

    def viewer_starts(self):
        return viewer_starts(self.program / "zoba.log")

    def remove(self):
        shutil.rmtree(self.root, ignore_errors=True)


class LinuxTarget:
    """The Linux program: settings in $XDG_CONFIG_HOME/Halvoria/PAXTE.ini."""

    def __init__(self, program):
        self.program_file = Path(program)
        self.config = None
        # GDK_SCALE for the launcher, as a desktop sets it; None for none.
        self.gdk_scale = None

    def install(self, folder):
        shutil.copy(self.program_file, folder / "paxte")
        viewer = folder / "zoba.exe"
        viewer.write_text(VIEWER_STAND_IN)
        viewer.chmod(0o755)
        self.config = folder.parent / "config"

    def command(self, folder):
        return [str(folder / "paxte")]

    def environment(self, folders):
        env = dict(os.environ, HOME=str(folders.home), XDG_CONFIG_HOME=str(self.config))
        # The desktop's scale comes from the X server's resources, unless
        # the road sets GDK_SCALE itself.
        env.pop("GDK_SCALE", None)
        if self.gdk_scale is not None:
            env["GDK_SCALE"] = str(self.gdk_scale)
        return env

    def program_folder_text(self, folder):
        """How the launcher names its own folder in messages: `ProgramFolder().text`."""
        return str(folder) + "/"

    def cwd_text(self, folder):
        """How the stand-in viewer reports its current directory."""
        return str(folder)

    def settings_file(self):
        return self.config / "Halvoria" / "PAXTE.ini"

    def store_settings(self, values):
        """Writes the section as an earlier run would have left it."""
        path = self.settings_file()
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text("[PAXTE]\n" + "".join("%s=%s\n" % item for item in values.items()))

    def settings(self):
        """The section's values as texts, or None when there is no file."""
        path = self.settings_file()
        if not path.exists():
            return None
        values, section = {}, None
        for line in path.read_text().splitlines():
            line = line.strip()
            if line.startswith("[") and line.endswith("]"):
                section = line[1:-1]
            elif section == "PAXTE" and "=" in line:
                name, text = line.split("=", 1)
                values[name.strip()] = text.strip()
        return values

    def forget_settings(self):
        shutil.rmtree(self.config, ignore_errors=True)


def expect_settings(target, top, left, song, mode, rank, edition, what):
    want = {"Top": str(top), "Left": str(left), "Song": str(song), "Mode": str(mode),
            "Rank": str(rank), "ZOBAer": str(edition), "LastVer": "1"}
    got = target.settings()
    if got != want:
        raise RoadFailure("%s: the settings hold %s, expected %s" % (what, got, want))


# --- the running launcher -------------------------------------------------------------

class Launcher:
    """One run of the program: started from `folders.cwd`, its main window found."""

    def __init__(self, target, folders, scale=1, own_pixels=False):
        """`scale`: how many screen pixels a face pixel takes on this desktop;
        `own_pixels`: how its windows are photographed (see XWindow)."""
        self.target, self.folders, self.scale = target, folders, scale
        self.own_pixels = own_pixels
        self.log = folders.root / "launcher.log"
        with open(self.log, "ab") as log:
            # A session of its own, so its message boxes (forked) go with it.
            self.process = subprocess.Popen(target.command(folders.program), cwd=folders.cwd,
                                            env=target.environment(folders), stdout=log,
                                            stderr=subprocess.STDOUT, start_new_session=True)
        self.main = until(self._find_main, "the main window")
        self.songs = XWindow(until(lambda: windows_named(exact(SONG_CAPTION), visible=False),
                                   "the song window to exist")[0], "the song window", own_pixels)

    def _find_main(self):
        if self.process.poll() is not None:
            raise RoadFailure("the launcher ended at once: %s" % self.log.read_text())
        for wid in windows_named(exact(TITLE)):
            window = XWindow(wid, "the main window", self.own_pixels)
            info = window.info()
            if info and info["size"] == (MAIN_SIZE[0] * self.scale, MAIN_SIZE[1] * self.scale):
                return window
        return None

    def dialogs(self):
        """Viewable windows titled like the program other than its main window:
        its message boxes (their type is for the caller to check)."""
        others = [XWindow(w, "the dialog") for w in titled_windows(TITLE) if w != self.main.wid]
        return [w for w in others if w.viewable()]

    def ended(self, what, timeout=WAIT):
        try:
            self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise RoadFailure("%s did not end the launcher" % what) from None
        return self.process.returncode

    def terminate(self):
        self.process.send_signal(signal.SIGTERM)

    def kill(self):
        kill_group(self.process)


def kill_group(process):
    """Ends a process started in a session of its own, with what it forked."""
    if process.poll() is None:
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        process.wait()


def pointer_position():
    out = run("xdotool", "getmouselocation").stdout
    return tuple(int(re.search(r"%s:(-?\d+)" % axis, out).group(1)) for axis in "xy")


def move_pointer(x, y):
    """Puts the pointer at screen point (x, y) and waits until it is there.
    xdotool's --sync waits for a motion, which never comes when the pointer
    is already at the point (it then gives up after seconds), so that case
    moves nothing."""
    if pointer_position() != (x, y):
        run("xdotool", "mousemove", "--sync", x, y)


def drag(window, start, delta):
    """Presses at client point `start`, moves the pointer by `delta` and
    releases once the window has followed it there."""
    x, y = window.screen_point(*start)
    before = window.position()
    want = (before[0] + delta[0], before[1] + delta[1])
    run("xdotool", "mousemove", "--sync", x, y, "mousedown", 1)
    try:
        # The window manager starts following once it has the press; until the
        # window arrives, nudge the pointer so it sees motion.
        def arrived():
            run("xdotool", "mousemove", "--sync", x + delta[0] - 1, y + delta[1])
            run("xdotool", "mousemove", "--sync", x + delta[0], y + delta[1])
            return window.position() == want
        try:
            until(arrived, "the window to follow the pointer", interval=0.1)
        except RoadFailure:
            raise RoadFailure("dragging %s by %s from %s left it at %s, not %s"
                              % (window.what, delta, before, window.position(), want)) from None
    finally:
        run("xdotool", "mouseup", 1)
    return want
