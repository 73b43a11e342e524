#!/usr/bin/env python3
"""The launcher as a desktop sees it: its options, and its menu entry.

Usage: menu_roads.py --program PAXTE ROAD
ROAD is one of: options and menu_leftovers (need no X server), menu_entry
(needs DISPLAY with a window manager; without DISPLAY it exits 77, skipped).
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

import PIL.Image

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, str(Path(__file__).resolve().parent))
from launcher_driver import (  # noqa: E402
    ASSETS, Folders, LinuxTarget, RoadFailure, XWindow, exact, expect_settings, run, until,
    windows_named, MAIN_SIZE, TITLE)

CLOSE = (340, 10)
# Folder names a player may give, each a trap for one quoting rule.
ODD_FOLDERS = ("my games", "100% dance", 'say "hi"', "it's", "$HOME `x` \\ ゲーム Café")


def without_display():
    env = dict(os.environ)
    for name in ("DISPLAY", "WAYLAND_DISPLAY"):
        env.pop(name, None)
    return env


def options(program):
    """--version, --help and an unknown option, all without a display."""
    def call(*args):
        return subprocess.run([program, *args], capture_output=True, text=True, timeout=10,
                              env=without_display())

    version = call("--version")
    if (version.returncode, version.stdout, version.stderr) != (0, "PAXTE 0.02\n", ""):
        raise RoadFailure("--version: %r" % (version,))
    help_ = call("--help")
    for needed in ("zoba.exe", "paxte_10.ini", "PAXTE.ini", "--add-to-menu", "--remove-from-menu"):
        if help_.returncode != 0 or needed not in help_.stdout:
            raise RoadFailure("--help says nothing of %s: %r" % (needed, help_))
    for args in (["--bogus"], ["-x"], ["--version", "--help"]):
        bad = call(*args)
        if bad.returncode != 2 or "--help" not in bad.stderr or bad.stdout:
            raise RoadFailure("%s: expected status 2 and a message: %r" % (args, bad))


class MenuCopy:
    """One copy of the launcher in a folder named `name`, whose menu entries
    go below `data`."""

    def __init__(self, target, name, data):
        self.folders = Folders(target, {}, [])
        self.target, self.data = target, data
        folder = self.folders.root / name / "prog"
        folder.parent.mkdir()
        self.folders.program.rename(folder)
        self.folders.program = folder
        self.program = folder / "paxte"

    def env(self):
        return dict(self.target.environment(self.folders), XDG_DATA_HOME=str(self.data))

    def call(self, option):
        return subprocess.run([str(self.program), option], capture_output=True, text=True,
                              timeout=10, env=self.env())

    def menu(self, option):
        done = self.call(option)
        if done.returncode != 0:
            raise RoadFailure("%s in %s: %r" % (option, self.program, done))
        return [line.split(" ", 1)[1] for line in done.stdout.splitlines()
                if line.startswith(("Wrote /", "Removed /"))]


def entries(data):
    return sorted((data / "applications").glob("*.desktop"))


def check_written(copy, written):
    """The entry is valid and names this copy; the icon is the window's own."""
    icon, entry = (Path(p) for p in written)
    check = run("desktop-file-validate", str(entry), check=False)
    if check.returncode != 0 or check.stdout.strip():
        raise RoadFailure("desktop-file-validate on %s: %s%s"
                          % (entry, check.stdout, check.stderr))
    if "StartupWMClass=Paxte\n" not in entry.read_text():
        raise RoadFailure("the entry does not name the window's class:\n" + entry.read_text())
    if icon.parent != copy.data / "icons" / "hicolor" / "32x32" / "apps":
        raise RoadFailure("the icon went to %s" % icon)
    wanted = PIL.Image.open(ASSETS / "icon.bmp").convert("RGB")
    if list(PIL.Image.open(icon).convert("RGB").getdata()) != list(wanted.getdata()):
        raise RoadFailure("the icon %s is not the window's icon" % icon)
    return entry


def main_window():
    for wid in windows_named(exact(TITLE)):
        window = XWindow(wid, "the main window")
        info = window.info()
        if info and info["size"] == MAIN_SIZE:
            return window
    return None


def start_from_entry(copy, entry, place):
    """Starts the launcher as a menu does, from another current folder, and
    checks it opens at its stored place in its own folder, then closes it."""
    copy.target.store_settings({"Left": place[0], "Top": place[1], "Song": 2, "Mode": 1,
                                "Rank": 1, "ZOBAer": 1, "LastVer": 1})
    # The launcher inherits gio's output: a file, so that nothing waits for its end.
    log = copy.folders.root / "gio.log"
    with open(log, "wb") as out:
        launch = subprocess.run(["gio", "launch", str(entry)], cwd="/", env=copy.env(),
                                timeout=20, stdout=out, stderr=out)
    if launch.returncode != 0:
        raise RoadFailure("gio launch %s: %s" % (entry, log.read_text(errors="replace")))
    main = until(main_window, "the launcher started from its entry")
    pid = int(main.prop("_NET_WM_PID").split("=")[1])
    try:
        until(lambda: main.position() == place,
              "the window at its stored place %s (it is at %s)" % (place, main.position()))
        cwd = os.readlink("/proc/%d/cwd" % pid)
        if cwd != str(copy.folders.program):
            raise RoadFailure("the entry started the launcher in %s, not its own folder" % cwd)
        main.click(*CLOSE)
        until(lambda: not Path("/proc/%d" % pid).exists() or
              "zombie" in Path("/proc/%d/status" % pid).read_text(), "the close to end it")
    finally:
        if Path("/proc/%d" % pid).exists():
            os.kill(pid, 9)
    expect_settings(copy.target, place[1], place[0], 2, 1, 1, 1, "after the start from the menu")


def menu_entry(program):
    data_root = Path(tempfile.mkdtemp(prefix="paxte-menu-"))
    data = data_root / "data"
    copies = []
    try:
        for name in ODD_FOLDERS:
            copy = MenuCopy(LinuxTarget(program), name, data)
            copies.append(copy)
            entry = check_written(copy, copy.menu("--add-to-menu"))
            start_from_entry(copy, entry, (300 + 10 * len(copies), 200))
        if len(entries(data)) != len(ODD_FOLDERS):
            raise RoadFailure("one entry per copy expected: %s" % entries(data))
        again = copies[0].menu("--add-to-menu")
        if len(entries(data)) != len(ODD_FOLDERS) or Path(again[1]) not in entries(data):
            raise RoadFailure("adding the same copy again made another entry: %s" % entries(data))
        for copy in copies:
            removed = copy.menu("--remove-from-menu")
            if len(removed) != 2 or any(Path(p).exists() for p in removed):
                raise RoadFailure("--remove-from-menu left %s" % removed)
        if entries(data) or copies[0].menu("--remove-from-menu"):
            raise RoadFailure("entries are left after every copy removed its own")
    finally:
        for copy in copies:
            copy.folders.remove()
        shutil.rmtree(data_root, ignore_errors=True)


def entry_value(entry, key):
    """A string value of the entry, its backslashes undone (ours need no other escape)."""
    for line in entry.read_text().splitlines():
        if line.startswith(key + "="):
            return line[len(key) + 1:].replace("\\\\", "\\")
    return None


def check_hidden(copy, entry):
    """GLib, which builds the menus of GNOME and of most docks, no longer
    loads the entry, rather than loading it and failing when it is clicked."""
    done = subprocess.run(["gio", "launch", str(entry)], capture_output=True, text=True,
                          timeout=20, cwd="/", env=copy.env())
    if done.returncode == 0 or "Unable to load application information" not in done.stderr:
        raise RoadFailure("the entry %s of a copy that is gone still loads: %r" % (entry, done))


def menu_leftovers(program):
    """Copies moved and deleted after --add-to-menu: the menu hides their
    entries, and --remove-from-menu from any copy takes them away, leaving
    the entries of copies that are still there; a folder where the entry goes
    is named and leaves no icon."""
    data_root = Path(tempfile.mkdtemp(prefix="paxte-menu-"))
    data = data_root / "data"
    names = ("100% dance", "my games", "it's")
    copies, written = {}, {}
    try:
        for name in names:
            copies[name] = MenuCopy(LinuxTarget(program), name, data)
            written[name] = copies[name].menu("--add-to-menu")
            entry = check_written(copies[name], written[name])
            if entry_value(entry, "TryExec") != str(copies[name].program):
                raise RoadFailure("TryExec does not name %s:\n%s"
                                  % (copies[name].program, entry.read_text()))
        moved, deleted, kept = (copies[name] for name in names)
        gone = {str(moved.program): written[names[0]], str(deleted.program): written[names[1]]}
        (moved.folders.root / names[0]).rename(moved.folders.root / "moved")
        moved.program = moved.folders.root / "moved" / "prog" / "paxte"
        shutil.rmtree(deleted.folders.root / names[1])
        foreign = data / "applications" / "other.desktop"
        foreign.write_text("[Desktop Entry]\nType=Application\nName=Other\nExec=/nowhere/x\n")
        for files in gone.values():
            check_hidden(moved, files[1])

        done = moved.call("--remove-from-menu")
        removed = [line.split(" ", 1)[1] for line in done.stdout.splitlines()
                   if line.startswith("Removed /")]
        if done.returncode != 0 or sorted(removed) != sorted(sum(gone.values(), [])):
            raise RoadFailure("--remove-from-menu from the moved copy: %r" % (done,))
        for path in gone:
            if '"%s" no longer exists' % path not in done.stdout:
                raise RoadFailure("--remove-from-menu does not say %s is gone: %r" % (path, done))
        if any(Path(p).exists() for p in removed) or entries(data) != sorted(
                [Path(written[names[2]][1]), foreign]):
            raise RoadFailure("left in the menu: %s" % entries(data))

        kept.menu("--remove-from-menu")
        icon, entry = written[names[2]]
        Path(entry).mkdir()
        refused = kept.call("--add-to-menu")
        if (refused.returncode != 1 or 'Cannot write the menu entry "%s"' % entry not in refused.stderr
                or "settings" in refused.stderr or Path(icon).exists()):
            raise RoadFailure("--add-to-menu with a folder at %s: %r, icon left: %s"
                              % (entry, refused, Path(icon).exists()))
    finally:
        for copy in copies.values():
            copy.folders.remove()
        shutil.rmtree(data_root, ignore_errors=True)


ROADS = {"options": options, "menu_entry": menu_entry, "menu_leftovers": menu_leftovers}
WITHOUT_DISPLAY = ("options", "menu_leftovers")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("road", choices=sorted(ROADS))
    args = parser.parse_args()
    if args.road not in WITHOUT_DISPLAY and not os.environ.get("DISPLAY"):
        print("skipped: no X server in DISPLAY (scripts/test starts one)")
        sys.exit(77)
    try:
        ROADS[args.road](args.program)
    except RoadFailure as failure:
        print("FAILED %s: %s" % (args.road, failure))
        sys.exit(1)
    print("ok %s" % args.road)


if __name__ == "__main__":
    main()
