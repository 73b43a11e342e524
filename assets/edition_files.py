"""The editions of the game, one JSON file each in editions/, as the build
reads them (cmake/Editions.cmake): the artwork script and the roads read them
here, in the order of their stored numbers."""

import json
from pathlib import Path

EDITIONS = Path(__file__).resolve().parents[1] / "editions"


def read_editions(folder=EDITIONS):
    editions = sorted((json.loads(path.read_text(encoding="utf-8")) for path in folder.glob("*.json")),
                      key=lambda edition: edition["stored"])
    if [edition["stored"] for edition in editions] != list(range(1, len(editions) + 1)):
        raise SystemExit("%s: the stored numbers must run 1, 2, 3... without a gap" % folder)
    return editions


def songs_of(edition):
    """The slots an edition holds, in the order of their blocks in its list."""
    return list(range(1, 33)) if edition["songs"] == "all" else edition["songs"]


def list_size(edition):
    """The entries of its step list: a block for each song it holds."""
    return len(songs_of(edition)) * len(edition["entries"])
