#!/usr/bin/env python3
"""Roads through the built launcher on Wayland desktops, through their XWayland.

Usage: desktop_roads.py --program PAXTE ROAD
ROAD is one of: mutter, weston, and the desktops of one table of steps:
fluxbox, icewm, xfwm4, i3, kwin_x11 (each on a private Xvfb) and sway.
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
    Faces, Folders, Launcher, LinuxTarget, RoadFailure, drag, expect_settings, kill_group, run,
    until, WAIT)
from test_roads import (  # noqa: E402
    BAND, CLOSE, MINIMISE, MODE_BAR, SONG_BAR, expect_place, song_point)

SCREEN = (1280, 1024)
PR_SET_PDEATHSIG = 1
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
    once it names itself as EWMH asks, which is what wmctrl -m reads."""

    settings = {}
    own_pixels = False

    def command_line(self):
        return [self.name]

    def start(self):
        display = ":" + self.start_xvfb()
        env = dict(self.base_environment(), DISPLAY=display, **self.settings)
        manager = self.spawn(self.command_line(), env)
        self.wait_for(manager, lambda: subprocess.run(["wmctrl", "-m"], env=env,
                                                      capture_output=True).returncode == 0,
                      "%s to take over %s" % (self.name, display))
        self.environment = {"DISPLAY": display}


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


ROADS = {
    "mutter": (Mutter, (stored_place_comes_back, face_is_right, minimise_and_restore,
                        mode_click_shows)),
    "weston": (Weston, (stored_place_comes_back, face_is_right,
                        ignored_minimise_leaves_a_live_face)),
}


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

# Each desktop of the table, and what its minimise button does there: i3 and
# sway have no minimising, so the window stays and must stay live.
TABLE = {
    "fluxbox": (Fluxbox, minimise_and_restore),
    "icewm": (IceWM, minimise_and_restore),
    "xfwm4": (Xfwm4, minimise_and_restore),
    "i3": (I3, ignored_minimise_leaves_a_live_face),
    "kwin_x11": (KWin, minimise_and_restore),
    "sway": (Sway, ignored_minimise_leaves_a_live_face),
}


def table_road(program, desktop, minimise_step):
    """A first start with nothing stored opens at the default place and keeps
    it; a stored place comes back exactly (on desktops that keep places), and
    every step of a player's visit (the song window, a drag, minimising) leaves
    the place and the choice saved for the next start, which finds them again."""
    own_pixels = desktop.own_pixels
    if desktop.keeps_places:
        place, song_window, moves = place_comes_back, song_window_at_its_place, (title_band_drag,)
    else:
        # sway: its headless output has no pointer of its own, and the move it
        # starts follows that one, not the pointer XWayland is given.
        place, song_window, moves = desktops_own_place, song_window_opens, ()

    def runs(target, folders):
        target.forget_settings()
        visit = one_run(target, folders, lambda app: Visit(app, Faces(), DEFAULT_CHOICE,
                                                           DEFAULT_PLACE),
                        (place, face_is_right), own_pixels)
        visit = again(target, folders, visit, (place,), own_pixels)
        target.store_settings(STORED)
        visit = one_run(target, folders,
                        lambda app: Visit(app, Faces(), STORED, (STORED["Left"], STORED["Top"])),
                        (place, face_is_right, mode_click_shows, song_window) + moves +
                        (minimise_step,), own_pixels)
        again(target, folders, visit, (place, face_is_right), own_pixels)
    on_desktop(program, desktop, runs)


def again(target, folders, last, steps, own_pixels):
    """The next start, which must find what the last visit saved."""
    return one_run(target, folders, lambda app: Visit(app, last.faces, last.choice, last.place),
                   steps, own_pixels)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("road", choices=sorted(list(ROADS) + list(TABLE)))
    args = parser.parse_args()
    compositor = None
    try:
        if args.road in ROADS:
            kind, steps = ROADS[args.road]
            compositor = kind()
            compositor.start()
            drive(args.program, compositor, steps)
        else:
            kind, minimise_step = TABLE[args.road]
            compositor = kind()
            compositor.start()
            table_road(args.program, compositor, minimise_step)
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
