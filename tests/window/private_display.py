"""A private X server for one road: Xvfb on a display it picks itself, with
the window manager the road asks for (or none), so a road can end the
server, change window managers, or use a screen of its own size without
touching the display the other roads share."""

import os
import re
import select
import shutil
import signal
import subprocess
import tempfile
import time
from pathlib import Path

from launcher_driver import RoadFailure, run, until


class DesktopUnavailable(Exception):
    """The desktop a road asks for cannot be set up here."""


class PrivateDisplay:
    def __init__(self, size="1280x1024", depth=24):
        """`depth` 8 gives a PseudoColor default visual beside an 8-bit TrueColor one."""
        self.size = tuple(int(n) for n in size.split("x"))
        self.managers = []
        read_end, write_end = os.pipe()
        self.server = subprocess.Popen(
            # -noreset: the root's properties (the desktop's resources) stay
            # when the last client, such as xprop, goes.
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%sx%d" % (size, depth), "-nolisten", "tcp",
             "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        try:
            number = self._read_number(read_end)
        except RoadFailure:
            self.server.kill()
            raise
        finally:
            os.close(read_end)
        self.name = ":" + number
        self.previous = os.environ.get("DISPLAY")
        os.environ["DISPLAY"] = self.name

    def _read_number(self, fd):
        text = b""
        deadline = time.monotonic() + 10
        while not text.endswith(b"\n"):
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([fd], [], [], left)[0]:
                raise RoadFailure("Xvfb did not tell its display number")
            chunk = os.read(fd, 16)
            if not chunk:
                raise RoadFailure("Xvfb ended before telling its display number")
            text += chunk
        return text.decode().strip()

    def start_manager(self, name):
        """Starts a window manager. openbox is waited for until it has set
        itself up (its --startup command runs then: a window mapped before
        that may be missed); twm, which has no such command, is for the road
        to wait for, by the frame it puts around a window."""
        args = [name]
        ready = None
        if name == "openbox":
            ready = Path(tempfile.mkdtemp(prefix="paxte-openbox-")) / "ready"
            args += ["--sm-disable", "--startup", "touch '%s'" % ready]
        process = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.managers.append(process)
        if ready is not None:
            until(ready.exists, "openbox to set itself up")
            shutil.rmtree(ready.parent, ignore_errors=True)
        return process

    def stop_manager(self, process):
        process.send_signal(signal.SIGTERM)
        process.wait(timeout=10)
        self.managers.remove(process)

    def split(self, monitors):
        """Makes the screen RandR 1.5 monitors, as a desktop with two screens
        side by side or stacked has them: `monitors` maps each name to its
        rectangle (left, top, width, height), the primary's name starting with
        "*". Xvfb's one output is turned off first: its CRTC would otherwise
        stand for a monitor covering the whole screen. Raises DesktopUnavailable
        where the server or xrandr cannot."""
        if not shutil.which("xrandr"):
            raise DesktopUnavailable("xrandr is not installed")
        try:
            run("xrandr", "--output", "screen", "--off", "--fb", "%dx%d" % self.size)
            for name, (left, top, width, height) in monitors.items():
                # Physical sizes for 96 dpi.
                run("xrandr", "--setmonitor", name, "%d/%dx%d/%d+%d+%d"
                    % (width, width * 254 // 960, height, height * 254 // 960, left, top), "none")
        except RoadFailure as failure:
            raise DesktopUnavailable(str(failure)) from None
        want = {(name.lstrip("*"), name.startswith("*")) + tuple(rect)
                for name, rect in monitors.items()}
        if self.monitors() != want:
            raise DesktopUnavailable("Xvfb did not take the monitors %s: it lists %s"
                              % (sorted(want), sorted(self.monitors())))

    def monitors(self):
        """The active monitors: (name, primary, left, top, width, height) each."""
        out = run("xrandr", "--listactivemonitors").stdout
        return {(name, star == "*", int(left), int(top), int(width), int(height))
                for star, name, width, height, left, top in re.findall(
                    r"^\s*\d+: \+?(\*?)(\S+) (\d+)/\d+x(\d+)/\d+\+(-?\d+)\+(-?\d+)", out, re.M)}

    def remove_monitor(self, name, size):
        """Takes a monitor away at run time, as unplugging it does: the
        monitor goes and the screen shrinks to `size` (width, height)."""
        run("xrandr", "--delmonitor", name)
        run("xrandr", "--fb", "%dx%d" % size)
        self.size = size

    def end_server(self):
        """The X server goes away, as at a logout."""
        self.server.kill()
        self.server.wait()

    def close(self):
        for process in self.managers:
            process.kill()
            process.wait()
        if self.server.poll() is None:
            self.server.kill()
            self.server.wait()
        if self.previous is None:
            os.environ.pop("DISPLAY", None)
        else:
            os.environ["DISPLAY"] = self.previous

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
