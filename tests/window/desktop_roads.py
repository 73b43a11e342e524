#!/usr/bin/env python3
"""Roads through the built launcher on Wayland desktops, through their XWayland.

Usage: desktop_roads.py --program PAXTE ROAD
ROAD is one of: mutter, weston, the desktops of one table of steps:
fluxbox, icewm, xfwm4, i3, kwin_x11, bspwm, xmonad, jwm, openbox_panel (each on
a private Xvfb) and sway, and held_by_manager (a quit while the window manager
still holds the new window).
Each road starts its own compositor or window manager in a private runtime
folder, on an X display of its own, so roads can run side by side. It exits
77 (skipped) only when its desktop cannot start: not installed, or ended
before it opened its X display or took it over.
"""

import argparse
import ctypes
import errno
import os
import pwd
import re
import shutil
import signal
import subprocess
import sys
import tempfile
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, str(Path(__file__).resolve().parent))
from launcher_driver import (  # noqa: E402
    Faces, Folders, Launcher, LinuxTarget, RoadFailure, XWindow, drag, exact, expect_settings,
    kill_group, run, until, windows_named, work_area_top, TITLE, WAIT)
from test_roads import (  # noqa: E402
    BAND, CLOSE, MINIMISE, MODE_BAR, SONG_BAR, expect_place, song_point)
from xlib_client import XClient  # noqa: E402

SCREEN = (1280, 1024)
HERE = Path(__file__).resolve().parent
PR_SET_PDEATHSIG = 1
SUBSTRUCTURE_REDIRECT_MASK = 1 << 20
# Not the place the program creates its window at before it knows the stored one.
STORED = {"Top": 400, "Left": 600, "Song": 5, "Mode": 1, "Rank": 3, "ZOBAer": 3, "LastVer": 1}


class CannotStart(Exception):
    """The compositor is missing or ended before its X display was there."""


# --- the compositors ---------------------------------------------------------------------

class Compositor:
    """One compositor started for a road, in a session of its own (so it goes
    with everything it started), with a private runtime folder; `environment`
    is what an X client needs to reach its XWayland."""

    programs = ()
    # How its windows are photographed (see XWindow): a rootless XWayland's
    # root holds no picture of the screen.
    own_pixels = True
    # Whether the desktop puts windows where they ask to be.
    keeps_places = True

    def __init__(self):
        missing = [p for p in self.programs if not shutil.which(p)]
        if missing:
            raise CannotStart("not installed: " + " ".join(missing))
        self.root = Path(tempfile.mkdtemp(prefix="paxte-desktop-"))
        self.runtime = self.root / "runtime"
        self.runtime.mkdir(mode=0o700)
        self.log = self.root / "compositor.log"
        self.processes = []
        self.environment = None

    def base_environment(self):
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "XAUTHORITY", "WAYLAND_DISPLAY")}
        # Nothing of the desktop's own settings is read or written.
        env.update(XDG_RUNTIME_DIR=str(self.runtime), HOME=str(self.root),
                   XDG_CONFIG_HOME=str(self.root / "config"), GSETTINGS_BACKEND="memory")
        return env

    def spawn(self, args, env, **kwargs):
        with open(self.log, "ab") as log:
            process = subprocess.Popen(args, env=env, stdout=log, stderr=subprocess.STDOUT,
                                       start_new_session=True, preexec_fn=end_with_the_road,
                                       **kwargs)
        self.processes.append(process)
        return process

    def wait_for(self, process, found, what):
        """Polls `found` until it gives a value; a process that ends first
        means the compositor cannot start here."""
        def check():
            value = found()
            if not value and process.poll() is not None:
                raise CannotStart("%s ended with %s before %s:\n%s"
                                  % (self.name, process.returncode, what,
                                     self.log.read_text(errors="replace")))
            return value
        return until(check, what, timeout=3 * WAIT)

    def open_display(self, process, display, xauthority=None):
        env = {"DISPLAY": display}
        if xauthority:
            env["XAUTHORITY"] = xauthority
        # XWayland may be started at the first connection: this one waits for it.
        env_all = dict(self.base_environment(), **env)
        self.wait_for(process,
                      lambda: subprocess.run(["xdpyinfo"], env=env_all, capture_output=True,
                                             timeout=30).returncode == 0,
                      "%s's X display %s to answer" % (self.name, display))
        self.environment = env

    def start_xvfb(self):
        """A private Xvfb of the road's screen size; its display's number."""
        number_file = self.root / "xvfb-display"
        with open(number_file, "wb") as numbers:
            xvfb = self.spawn(["Xvfb", "-displayfd", str(numbers.fileno()), "-screen", "0",
                               "%dx%dx24" % SCREEN, "-nolisten", "tcp"],
                              self.base_environment(), pass_fds=(numbers.fileno(),))
        return self.wait_for(xvfb, lambda: number_file.read_text().strip(), "Xvfb's display")

    def log_tail(self, lines=30):
        text = self.log.read_text(errors="replace") if self.log.exists() else ""
        return "\n".join(text.splitlines()[-lines:])

    def stop(self):
        for process in reversed(self.processes):
            end(process)
        shutil.rmtree(self.root, ignore_errors=True)


def end_with_the_road():
    """In the child: a SIGTERM when the road ends, even killed by a timeout."""
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


def end(process):
    """Asks a process group to end as at a logout, and kills what stays."""
    if process.poll() is None:
        try:
            os.killpg(process.pid, signal.SIGTERM)
            process.wait(timeout=WAIT)
        except (ProcessLookupError, subprocess.TimeoutExpired):
            pass
    kill_group(process)


# mutter starts the command after its X display, with DISPLAY and XAUTHORITY
# set as for any program of the session, and ends when the command does. The
# command writes them down once the road holds the pipe $1 open, and lives as
# long as the road does: the pipe's end is the end of the session.
MUTTER_COMMAND = ('exec 3<"$1"; printf "%s\\n%s\\n" "$DISPLAY" "$XAUTHORITY" > "$0.part"'
                  ' && mv "$0.part" "$0" && exec cat <&3 >/dev/null')


class Mutter(Compositor):
    """GNOME's compositor, headless, on one virtual monitor."""

    name = "mutter"
    programs = ("dbus-run-session", "mutter", "Xwayland", "xdpyinfo")

    def start(self):
        ensure_x11_socket_folder()
        report, session = self.runtime / "x-display", self.runtime / "session"
        os.mkfifo(session, 0o600)
        self.process = self.spawn(
            ["dbus-run-session", "--", "mutter", "--headless", "--wayland", "--virtual-monitor",
             "%dx%d" % SCREEN, "--", "sh", "-c", MUTTER_COMMAND, str(report), str(session)],
            self.base_environment())
        self.session = self.wait_for(self.process, lambda: open_writer(session),
                                     "mutter to start the session's command")
        self.wait_for(self.process, report.exists, "mutter's X display")
        display, xauthority = report.read_text().splitlines()
        if not re.match(r"\.mutter-Xwaylandauth\.", Path(xauthority).name):
            raise RoadFailure("mutter gave %r as the X authority file" % xauthority)
        self.open_display(self.process, display, xauthority)

    def stop(self):
        if getattr(self, "session", None) is not None:
            os.close(self.session)
            try:
                self.process.wait(timeout=WAIT)
            except subprocess.TimeoutExpired:
                pass
        super().stop()


def open_writer(fifo):
    """The pipe's writing end once a reader has it open, else None."""
    try:
        return os.open(fifo, os.O_WRONLY | os.O_NONBLOCK)
    except OSError as error:
        if error.errno == errno.ENXIO:
            return None
        raise


def ensure_x11_socket_folder():
    """mutter takes the sockets' folder only as the X servers leave it, open to
    all with the sticky bit; when there is none it makes one itself that the
    umask closes, and then refuses it."""
    folder = Path("/tmp/.X11-unix")
    try:
        folder.mkdir()
    except FileExistsError:
        return  # an X server's, or one made at boot
    folder.chmod(0o1777)


class Weston(Compositor):
    """weston's desktop shell in a window of a private Xvfb (its X11 backend)."""

    name = "weston"
    programs = ("Xvfb", "weston", "Xwayland", "xdpyinfo")

    def start(self):
        outer = self.start_xvfb()
        weston = self.spawn(["weston", "--backend=x11-backend.so", "--use-pixman", "--xwayland",
                             "--idle-time=0", "--width=%d" % SCREEN[0],
                             "--height=%d" % SCREEN[1]],
                            dict(self.base_environment(), DISPLAY=":" + outer))

        def listening():
            found = re.search(r"xserver listening on display (:\d+)",
                              self.log.read_text(errors="replace"))
            return found and found.group(1)
        self.open_display(weston, self.wait_for(weston, listening, "weston's X display"))


class WindowManager(Compositor):
    """An X11 window manager on a private Xvfb. It has taken the display over
    once it names itself as EWMH asks, which is what wmctrl -m reads. With a
    `panel` height, a panel of the road's own lies along the top of the
    screen once the window manager has taken it out of the work area."""

    settings = {}
    own_pixels = False
    panel = 0

    def command_line(self):
        return [self.name]

    def spawn_manager(self, env):
        return self.spawn(self.command_line(), env)

    def taken_over(self, env):
        return subprocess.run(["wmctrl", "-m"], env=env, capture_output=True).returncode == 0

    def start(self):
        display = ":" + self.start_xvfb()
        env = dict(self.base_environment(), DISPLAY=display, **self.settings)
        manager = self.spawn_manager(env)
        self.wait_for(manager, lambda: self.taken_over(env),
                      "%s to take over %s" % (self.name, display))
        self.environment = {"DISPLAY": display}
        if self.panel:
            self.start_panel(env)

    def start_panel(self, env):
        panel = self.spawn([sys.executable, str(HERE / "top_panel.py"), "0", str(SCREEN[0]),
                            str(self.panel)], env)
        self.wait_for(panel, lambda: work_area_top(env) == self.panel,
                      "%s to leave the top panel out of the work area" % self.name)

    def default_place(self):
        """Where a first start opens: 10 pixels into the work area."""
        return (10, 10 + self.panel)


def redirected(env):
    """True once some client (a window manager) redirects the root's
    children, whether or not it names itself."""
    with XClient(env["DISPLAY"]) as x:
        return bool(x.root_event_masks() & SUBSTRUCTURE_REDIRECT_MASK)


class Fluxbox(WindowManager):
    name = "fluxbox"
    programs = ("Xvfb", "fluxbox", "wmctrl")


class IceWM(WindowManager):
    name = "icewm"
    programs = ("Xvfb", "icewm", "wmctrl")


class Xfwm4(WindowManager):
    """Xfce's window manager, which reads its settings through xfconf, a D-Bus
    service: the road's own bus starts it."""

    name = "xfwm4"
    programs = ("Xvfb", "dbus-run-session", "xfwm4", "wmctrl")

    def command_line(self):
        return ["dbus-run-session", "--", "xfwm4", "--compositor=off"]


class I3(WindowManager):
    name = "i3"
    programs = ("Xvfb", "i3", "wmctrl")

    def command_line(self):
        """A configuration of its own: no bar, no key bindings, no wizard."""
        config = self.root / "i3.config"
        config.write_text("# i3 config file (v4)\nfont pango:monospace 8\n")
        return ["i3", "-c", str(config)]


class KWin(WindowManager):
    """KDE's window manager on X11, composing nothing on Xvfb."""

    name = "kwin_x11"
    programs = ("Xvfb", "kwin_x11", "wmctrl")
    settings = {"KWIN_COMPOSE": "N", "QT_QPA_PLATFORM": "xcb"}


class Bspwm(WindowManager):
    """bspwm with one desktop. It floats the fixed-size window and draws its
    border, a pixel wide, on the window itself: no frame."""

    name = "bspwm"
    programs = ("Xvfb", "bspwm", "bspc", "wmctrl")

    def command_line(self):
        config = self.root / "bspwmrc"
        config.write_text("#!/bin/sh\nbspc monitor -d one\n")
        config.chmod(0o755)
        return ["bspwm", "-c", str(config)]


class Xmonad(WindowManager):
    """xmonad as Debian installs it, with its default configuration: it floats
    the fixed-size window with a one-pixel border on the window itself and
    names itself to no one (no EWMH), so it has taken the display over once it
    redirects the root. Started as `xmonad` it looks for a configuration
    compiled by GHC under that program's own name, and ends without one; by
    that name it runs its default, with no compiler."""

    name = "xmonad"
    programs = ("Xvfb", "xmonad")

    def spawn_manager(self, env):
        return self.spawn(["xmonad-%s-linux" % os.uname().machine], env,
                          executable=shutil.which("xmonad"))

    def taken_over(self, env):
        return redirected(env)


# Debian's own settings for jwm without the root menu, which a release on
# the root (after the minimise button has hidden the window) opens over it,
# and without the programs its tray starts.
JWM_CONFIG = """<?xml version="1.0"?>
<JWM>
  <Group><Option>tiled</Option></Group>
  <Tray x="0" y="-1" height="25" autohide="off"><Pager labeled="true"/><TaskList maxwidth="256"/></Tray>
  <WindowStyle decorations="motif"><Width>4</Width></WindowStyle>
  <FocusModel>click</FocusModel>
</JWM>
"""


class Jwm(WindowManager):
    """jwm with a tray along the bottom, and a panel of the road's own along
    the top."""

    name = "jwm"
    programs = ("Xvfb", "jwm", "wmctrl", "xprop")
    panel = 40

    def command_line(self):
        (self.root / ".jwmrc").write_text(JWM_CONFIG)
        return ["jwm"]


class OpenboxPanel(WindowManager):
    """openbox with a panel along the top, as tint2 puts one there."""

    name = "openbox"
    programs = ("Xvfb", "openbox", "wmctrl", "xprop")
    panel = 40

    def command_line(self):
        return ["openbox", "--sm-disable"]


class HoldingManager(WindowManager):
    """A window manager that takes the new window over, holds it at the
    screen's corner and never places it (see holding_manager.py)."""

    name = "holding_manager"
    programs = ("Xvfb",)

    def command_line(self):
        return [sys.executable, str(HERE / "holding_manager.py")]

    def taken_over(self, env):
        return redirected(env)


# sway writes its X display down once root's X clients may use it.
SWAY_CONFIG = """xwayland enable
output HEADLESS-1 resolution {width}x{height} position 0 0
exec sh -c 'xhost +si:localuser:{user} >/dev/null && echo "$DISPLAY" > "{report}.part" && mv "{report}.part" "{report}"'
"""


class Sway(Compositor):
    """sway, headless, on one output, with XWayland. sway refuses to run as
    root, so for root it runs as nobody, whose XWayland then lets root in."""

    name = "sway"
    keeps_places = False
    programs = ("sway", "Xwayland", "xhost", "setpriv", "xdpyinfo")

    def start(self):
        report = self.runtime / "x-display"
        config = self.root / "sway.config"
        config.write_text(SWAY_CONFIG.format(width=SCREEN[0], height=SCREEN[1], report=report,
                                             user=pwd.getpwuid(os.getuid()).pw_name))
        command = ["sway", "-c", str(config)]
        if os.getuid() == 0:
            nobody = pwd.getpwnam("nobody")
            for folder in (self.root, self.runtime):
                os.chown(folder, nobody.pw_uid, nobody.pw_gid)
            command = ["setpriv", "--reuid=%d" % nobody.pw_uid, "--regid=%d" % nobody.pw_gid,
                       "--clear-groups"] + command
        env = dict(self.base_environment(), WLR_BACKENDS="headless", WLR_LIBINPUT_NO_DEVICES="1",
                   WLR_RENDERER="pixman")
        sway = self.spawn(command, env)
        self.wait_for(sway, report.exists, "sway's X display")
        self.open_display(sway, report.read_text().strip())


# --- the steps ---------------------------------------------------------------------------

class Visit:
    """One run of the launcher on a desktop, and the place and the choice it
    should show."""

    def __init__(self, app, faces, choice, place):
        self.app, self.faces, self.choice, self.place = app, faces, dict(choice), place

    def face(self):
        c = self.choice
        return self.faces.main(c["Song"], c["Mode"], c["Rank"], c["ZOBAer"])


def stored_place_comes_back(visit):
    expect_place(visit.app.main, visit.place, "start with a stored place")


def place_comes_back(visit):
    """The window goes to its place as it opens: a desktop that first puts it
    elsewhere (its frame at the place, say) gets it moved there at once."""
    main = visit.app.main
    try:
        until(lambda: main.position() == visit.place, "the window at its place")
    except RoadFailure:
        expect_place(main, visit.place, "start at the kept place")


def face_is_right(visit):
    visit.app.main.wait_shows(visit.face(), "the stored choice")


def minimise_and_restore(visit):
    main = visit.app.main
    # The release comes after the window has gone, as a player's would.
    main.press_until(*MINIMISE, main.iconic, "the minimise button to minimise the window")
    run("wmctrl", "-i", "-a", main.wid)
    until(lambda: main.viewable() and not main.iconic(), "the window to come back")
    main.wait_shows(visit.face(), "the face after minimising")


def mode_click_shows(visit):
    visit.app.main.click(*MODE_BAR)
    visit.choice["Mode"] = visit.choice["Mode"] % 3 + 1
    visit.app.main.wait_shows(visit.face(), "the next mode")


def ignored_minimise_leaves_a_live_face(visit):
    """weston's XWayland window manager does not minimise: the window stays,
    and what it shows must go on following the clicks."""
    visit.app.main.click(*MINIMISE)
    mode_click_shows(visit)


def song_window_at_its_place(visit):
    """The song window opens at its first place, its own corner there whatever
    frame the desktop gives it, and a right click closes it."""
    song_window_opens(visit, SONG_PLACE)


def song_window_opens(visit, place=None):
    """The song window opens (at `place` if one is given) with its screen, and a
    right click closes it."""
    main, songs = visit.app.main, visit.app.songs
    main.click(*SONG_BAR)
    until(songs.viewable, "the song window to open")
    if place and songs.position() != place:
        raise RoadFailure("the song window opened at %s, not %s" % (songs.position(), place))
    songs.wait_shows(visit.faces.songs(visit.choice["ZOBAer"]), "the song-select screen")
    songs.click(*song_point(1), button=3)
    until(lambda: not songs.viewable(), "a right click to close the song window")
    main.wait_shows(visit.face(), "the face after the song window")


def desktops_own_place(visit):
    """sway places floating windows itself, in the middle of the output: the
    place to be saved is the one the window has there."""
    visit.place = visit.app.main.position()


def title_band_drag(visit):
    visit.place = drag(visit.app.main, BAND, (120, 90))


def focus_back_after_closing_songs(visit):
    """The song window takes the keyboard as it opens; however it closes
    (Escape, a right click, a song picked), the main window has the keyboard
    again (Alt+F4 closes it), time after time."""
    main, songs = visit.app.main, visit.app.songs
    song = song_point(visit.choice["Song"])
    closings = [("Escape", lambda: run("xdotool", "key", "Escape")),
                ("a right click", lambda: songs.click(*song, button=3)),
                ("the same song picked", lambda: songs.click(*song))] * 2
    with XClient(os.environ["DISPLAY"]) as x:
        def focus_on(window, what):
            try:
                until(lambda: x.input_focus() == int(window.wid), what)
            except RoadFailure:
                raise RoadFailure("the keyboard focus is on window %#x, not on %s (%s)"
                                  % (x.input_focus(), window.what, what)) from None
        for way, close in closings:
            focus_on(main, "the main window to have the keyboard before the song window")
            main.click(*SONG_BAR)
            until(songs.viewable, "the song window to open")
            focus_on(songs, "the song window to take the keyboard")
            close()
            until(lambda: not songs.viewable(), "%s to close the song window" % way)
            focus_on(main, "the keyboard back on the main window after " + way)
    visit.app.main.wait_shows(visit.face(), "the face after the song window")


def ping_answered(visit):
    """Both windows list _NET_WM_PING and answer it at once, the main window
    also while the song window is up over it."""
    main, songs = visit.app.main, visit.app.songs
    with XClient(os.environ["DISPLAY"]) as x:
        def answers(window, stamp, what):
            if "_NET_WM_PING" not in window.prop("WM_PROTOCOLS"):
                raise RoadFailure("%s does not list _NET_WM_PING in WM_PROTOCOLS" % window.what)
            if not x.ping(window.wid, stamp, WAIT):
                raise RoadFailure("%s did not answer _NET_WM_PING %s" % (window.what, what))
        answers(main, 1001, "on its own")
        main.click(*SONG_BAR)
        until(songs.viewable, "the song window to open")
        answers(main, 1002, "under the song window")
        answers(songs, 1003, "over the main window")
        songs.click(*song_point(1), button=3)
        until(lambda: not songs.viewable(), "a right click to close the song window")


ROADS = {
    "mutter": (Mutter, (stored_place_comes_back, face_is_right, minimise_and_restore,
                        mode_click_shows)),
    "weston": (Weston, (stored_place_comes_back, face_is_right,
                        ignored_minimise_leaves_a_live_face)),
}


def held_quit(program, manager):
    """A quit (SIGTERM) while the window manager holds the new window at the
    screen's corner stores the place the window asked for: a stored place,
    and the default one of a first start."""
    def runs(target, folders):
        for stored in (STORED, None):
            if stored:
                target.store_settings(stored)
                choice, place = stored, (stored["Left"], stored["Top"])
            else:
                target.forget_settings()
                choice, place = DEFAULT_CHOICE, DEFAULT_PLACE
            with open(folders.root / "launcher.log", "ab") as log:
                process = subprocess.Popen(target.command(folders.program), cwd=folders.cwd,
                                           env=target.environment(folders), stdout=log,
                                           stderr=subprocess.STDOUT, start_new_session=True)
            try:
                until(lambda: held_at_corner(process), "the window to be held at the corner")
                process.send_signal(signal.SIGTERM)
                process.wait(timeout=WAIT)
            except subprocess.TimeoutExpired:
                raise RoadFailure("SIGTERM did not end the launcher") from None
            finally:
                kill_group(process)
            expect_settings(target, place[1], place[0], choice["Song"], choice["Mode"],
                            choice["Rank"], choice["ZOBAer"], "after SIGTERM while held")
    on_desktop(program, manager, runs)


def held_at_corner(process):
    if process.poll() is not None:
        raise RoadFailure("the launcher ended with %s before the quit" % process.returncode)
    for wid in windows_named(exact(TITLE), visible=False):
        if XWindow(wid, "the main window").position() == (0, 0):
            return True
    return False


def one_run(target, folders, visit_from, steps, own_pixels):
    """Starts the launcher, takes the steps with the Visit that `visit_from`
    makes of it, closes it with its close button and expects the place and the
    choice saved. Returns the visit."""
    app = Launcher(target, folders, own_pixels=own_pixels)
    try:
        visit = visit_from(app)
        for step in steps:
            step(visit)
        app.main.click(*CLOSE)
        app.ended("the close button")
    finally:
        app.kill()
    c = visit.choice
    expect_settings(target, visit.place[1], visit.place[0], c["Song"], c["Mode"], c["Rank"],
                    c["ZOBAer"], "after the close button")
    return visit


def drive(program, compositor, steps):
    """Starts the launcher with stored settings, takes the steps, closes it with
    its close button and expects the place and the choice saved."""
    def runs(target, folders):
        target.store_settings(STORED)
        one_run(target, folders,
                lambda app: Visit(app, Faces(), STORED, (STORED["Left"], STORED["Top"])), steps,
                own_pixels=True)
    on_desktop(program, compositor, runs)


def on_desktop(program, desktop, runs):
    """Calls runs(target, folders) with the desktop's X display in DISPLAY,
    showing what the launcher wrote when a run fails."""
    target = LinuxTarget(program)
    folders = Folders(target, {}, [])
    try:
        for name in ("DISPLAY", "XAUTHORITY", "WAYLAND_DISPLAY"):
            os.environ.pop(name, None)
        os.environ.update(desktop.environment)
        runs(target, folders)
    except RoadFailure:
        log = folders.root / "launcher.log"
        if log.exists() and log.stat().st_size:
            print("the launcher wrote:\n" + log.read_text(errors="replace"))
        raise
    finally:
        folders.remove()


# --- the table of desktops -----------------------------------------------------------------

SONG_PLACE = (263, 161)
DEFAULT_PLACE = (10, 10)
DEFAULT_CHOICE = {"Song": 1, "Mode": 1, "Rank": 5, "ZOBAer": 3}

# Each desktop of the table, what its minimise button does there (i3, sway,
# bspwm and xmonad have no minimising, so the window stays and must stay live), and
# the checks it takes besides the table's steps.
KEYBOARD_AND_PING = (focus_back_after_closing_songs, ping_answered)
TABLE = {
    "fluxbox": (Fluxbox, minimise_and_restore),
    "icewm": (IceWM, minimise_and_restore),
    "xfwm4": (Xfwm4, minimise_and_restore),
    "i3": (I3, ignored_minimise_leaves_a_live_face),
    "kwin_x11": (KWin, minimise_and_restore),
    "sway": (Sway, ignored_minimise_leaves_a_live_face),
    "bspwm": (Bspwm, ignored_minimise_leaves_a_live_face, KEYBOARD_AND_PING),
    "xmonad": (Xmonad, ignored_minimise_leaves_a_live_face, KEYBOARD_AND_PING),
    "jwm": (Jwm, minimise_and_restore, KEYBOARD_AND_PING),
    "openbox_panel": (OpenboxPanel, minimise_and_restore, KEYBOARD_AND_PING),
}
# Roads of their own: the desktop and what is done on it.
OWN_ROADS = {"held_by_manager": (HoldingManager, held_quit)}


def table_road(program, desktop, minimise_step, checks=()):
    """A first start with nothing stored opens at the default place (inside
    the work area) and keeps it; a stored place comes back exactly (on
    desktops that keep places), and every step of a player's visit (the song
    window, a drag, minimising, the desktop's own `checks`) leaves the place
    and the choice saved for the next start, which finds them again."""
    own_pixels = desktop.own_pixels
    if desktop.keeps_places:
        place, song_window, moves = place_comes_back, song_window_at_its_place, (title_band_drag,)
    else:
        # sway: its headless output has no pointer of its own, and the move it
        # starts follows that one, not the pointer XWayland is given.
        place, song_window, moves = desktops_own_place, song_window_opens, ()

    def runs(target, folders):
        target.forget_settings()
        first = getattr(desktop, "default_place", lambda: DEFAULT_PLACE)()
        visit = one_run(target, folders, lambda app: Visit(app, Faces(), DEFAULT_CHOICE, first),
                        (place, face_is_right), own_pixels)
        visit = again(target, folders, visit, (place,), own_pixels)
        target.store_settings(STORED)
        visit = one_run(target, folders,
                        lambda app: Visit(app, Faces(), STORED, (STORED["Left"], STORED["Top"])),
                        (place, face_is_right, mode_click_shows, song_window) + checks +
                        moves + (minimise_step,), own_pixels)
        again(target, folders, visit, (place, face_is_right), own_pixels)
    on_desktop(program, desktop, runs)


def again(target, folders, last, steps, own_pixels):
    """The next start, which must find what the last visit saved."""
    return one_run(target, folders, lambda app: Visit(app, last.faces, last.choice, last.place),
                   steps, own_pixels)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("road", choices=sorted(list(ROADS) + list(TABLE) + list(OWN_ROADS)))
    args = parser.parse_args()
    compositor = None
    try:
        if args.road in ROADS:
            kind, steps = ROADS[args.road]
            compositor = kind()
            compositor.start()
            drive(args.program, compositor, steps)
        elif args.road in OWN_ROADS:
            kind, road = OWN_ROADS[args.road]
            compositor = kind()
            compositor.start()
            road(args.program, compositor)
        else:
            kind, *row = TABLE[args.road]
            compositor = kind()
            compositor.start()
            table_road(args.program, compositor, *row)
    except CannotStart as reason:
        print("skipped %s: %s" % (args.road, reason))
        sys.exit(77)
    except RoadFailure as failure:
        print("FAILED %s: %s" % (args.road, failure))
        if compositor:
            print("the end of %s's log:\n%s" % (compositor.name, compositor.log_tail()))
        sys.exit(1)
    finally:
        if compositor:
            compositor.stop()
    print("ok %s" % args.road)


if __name__ == "__main__":
    main()
