#!/usr/bin/python3
"""The build reads each edition from its file (cmake/Editions.cmake): a file
it cannot turn into a sound row stops the build with a message that names the
file and what is wrong, and a sound set of files gives the rows the code
expects."""

import json
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
EDITIONS = sorted((ROOT / "editions").glob("*.json"))
CMAKE = sys.argv[1] if len(sys.argv) > 1 else "cmake"


def configure(folder, out):
    return subprocess.run([CMAKE, "-DPAXTE_EDITIONS_DIR=%s" % folder, "-DPAXTE_GENERATED=%s" % out,
                           "-P", str(ROOT / "cmake" / "Editions.cmake")],
                          capture_output=True, text=True, timeout=60)


# (what, the change to the second edition's file, words the message must hold)
BROKEN = [
    ("a gap in the stored numbers", {"stored": 99}, ["no edition has the stored number 2"]),
    ("a stored number twice", {"stored": 1}, ["stored number 1 is also"]),
    ("an unknown rank", {"ranks": ["Normal", "Expert"]}, ["names no rank \"Expert\""]),
    ("an entry of no mode", {"entries": ["triple Normal"]}, ["entry 1 \"triple Normal\""]),
    ("a chart with two entries", {"entries": ["single Normal", "single Normal"]},
     ["Single Normal has two entries"]),
    ("songs that do not rise", {"songs": [3, 2]}, ["\"songs\" must rise", "2 follows 3"]),
    ("a song past 32", {"songs": [1, 33]}, ["\"songs\" must rise"]),
    ("songs of another word", {"songs": "some"}, ["not \"some\""]),
    ("no list file", {"list": None}, ["list"]),
]


def main():
    failures = []
    with tempfile.TemporaryDirectory() as work:
        work = Path(work)
        for what, change, words in BROKEN:
            folder = work / what.replace(" ", "_")
            folder.mkdir()
            for i, path in enumerate(EDITIONS):
                edition = json.loads(path.read_text(encoding="utf-8"))
                if i == 1:
                    edition.update(change)
                    edition = {k: v for k, v in edition.items() if v is not None}
                (folder / path.name).write_text(json.dumps(edition), encoding="utf-8")
            run = configure(folder, work / "out")
            named = EDITIONS[1].name if "stored number 2" not in words[0] else ""
            said = " ".join(run.stderr.split())  # CMake wraps its messages
            if run.returncode == 0 or any(w not in said for w in words + [named]):
                failures.append("%s: exit %d, said %r" % (what, run.returncode, run.stderr.strip()))
        run = configure(ROOT / "editions", work / "good")
        rows = (work / "good" / "core" / "edition_rows.h").read_text() if run.returncode == 0 else ""
        for row in ['{Edition::V10, "1.0", "paxte_10.ini", editions::kRanks10, &editions::kGroups10, 7,',
                    "inline constexpr ChartOffsets kOffsets10 = {{{1, 2, 3, 0, 0},\n     {4, 4, 0, 0, 0},",
                    '{Edition::V20, "2.0", "paxte_20.ini", editions::kRanks20, nullptr, 8,',
                    '"img_20", 2, Edition::V', "Edition::V10},\n};"]:
            if row not in rows:
                failures.append("the editions' own files give no %r: %s" % (row, run.stderr.strip()))
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
