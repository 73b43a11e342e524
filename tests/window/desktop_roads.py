#!/usr/bin/env python3
"""Roads through the built launcher on Wayland desktops, through their XWayland.

Usage: desktop_roads.py --program PAXTE ROAD
ROAD is one of: mutter, weston.
Each road starts its own compositor in a private runtime folder and needs no
display of its own. It exits 77 (skipped) only when its compositor cannot
start: not installed, or ended before it opened its X display.
"""

import argparse
import ctypes
import errno
import os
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
    Faces, Folders, Launcher, LinuxTarget, RoadFailure, expect_settings, kill_group, run, until,
    WAIT)
from test_roads import CLOSE, MINIMISE, MODE_BAR, expect_place  # noqa: E402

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
        number_file = self.root / "xvfb-display"
        with open(number_file, "wb") as numbers:
            xvfb = self.spawn(["Xvfb", "-displayfd", str(numbers.fileno()), "-screen", "0",
                               "%dx%dx24" % SCREEN, "-nolisten", "tcp"],
                              self.base_environment(), pass_fds=(numbers.fileno(),))
        outer = self.wait_for(xvfb, lambda: number_file.read_text().strip(), "Xvfb's display")
        weston = self.spawn(["weston", "--backend=x11-backend.so", "--use-pixman", "--xwayland",
                             "--idle-time=0", "--width=%d" % SCREEN[0],
                             "--height=%d" % SCREEN[1]],
                            dict(self.base_environment(), DISPLAY=":" + outer))

        def listening():
            found = re.search(r"xserver listening on display (:\d+)",
                              self.log.read_text(errors="replace"))
            return found and found.group(1)
        self.open_display(weston, self.wait_for(weston, listening, "weston's X display"))


# --- the steps ---------------------------------------------------------------------------

class Visit:
    """One run of the launcher on a compositor, and the choice it should show."""

    def __init__(self, app, faces, choice):
        self.app, self.faces, self.choice = app, faces, dict(choice)

    def face(self):
        c = self.choice
        return self.faces.main(c["Song"], c["Mode"], c["Rank"], c["ZOBAer"])


def stored_place_comes_back(visit):
    expect_place(visit.app.main, (STORED["Left"], STORED["Top"]), "start with a stored place")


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


ROADS = {
    "mutter": (Mutter, (stored_place_comes_back, face_is_right, minimise_and_restore,
                        mode_click_shows)),
    "weston": (Weston, (stored_place_comes_back, face_is_right,
                        ignored_minimise_leaves_a_live_face)),
}


def drive(program, compositor, steps):
    """Starts the launcher with stored settings, takes the steps, closes it with
    its close button and expects the place and the choice saved."""
    target = LinuxTarget(program)
    folders = Folders(target, {}, [])
    try:
        target.store_settings(STORED)
        for name in ("DISPLAY", "XAUTHORITY", "WAYLAND_DISPLAY"):
            os.environ.pop(name, None)
        os.environ.update(compositor.environment)
        app = Launcher(target, folders, own_pixels=True)
        try:
            visit = Visit(app, Faces(), STORED)
            for step in steps:
                step(visit)
            app.main.click(*CLOSE)
            app.ended("the close button")
        finally:
            app.kill()
        c = visit.choice
        expect_settings(target, STORED["Top"], STORED["Left"], c["Song"], c["Mode"], c["Rank"],
                        c["ZOBAer"], "after the close button")
    except RoadFailure:
        log = folders.root / "launcher.log"
        if log.exists() and log.stat().st_size:
            print("the launcher wrote:\n" + log.read_text(errors="replace"))
        raise
    finally:
        folders.remove()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("road", choices=sorted(ROADS))
    args = parser.parse_args()
    kind, steps = ROADS[args.road]
    compositor = None
    try:
        compositor = kind()
        compositor.start()
        drive(args.program, compositor, steps)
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
