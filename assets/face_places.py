"""Reads ui/face_places.h, the one home of the faces' places, by a fixed grammar.

Besides blank lines, comments, `#pragma once`, includes and the namespace
lines, every line must be one of
    inline constexpr int kName = 360;
    inline constexpr Rect kName{0, 69, 102, 105};
Any other line is refused with its number, so a reformat of the header fails
here, at once, instead of drawing the pictures from half the places.
"""

import re

_INT = re.compile(r"inline constexpr int (k[A-Za-z0-9]+) = (-?\d+);")
_RECT = re.compile(r"inline constexpr Rect (k[A-Za-z0-9]+)\{(-?\d+), (-?\d+), (-?\d+), (-?\d+)\};")
_IGNORED = re.compile(r'(//.*|#pragma once|#include "[\w/.]+"|namespace paxte \{|\}  // namespace paxte)')


class GrammarError(ValueError):
    pass


def parse(text, source="ui/face_places.h"):
    """The places by name: an int, or a Rect as [left, top, right, bottom]."""
    places = {}
    for number, raw in enumerate(text.splitlines(), start=1):
        line = raw.strip()
        if not line or _IGNORED.fullmatch(line):
            continue
        found = _INT.fullmatch(line)
        if found:
            value = int(found.group(2))
        else:
            found = _RECT.fullmatch(line)
            if not found:
                raise GrammarError(f"{source}:{number}: not a place of the form "
                                   f"'inline constexpr int kName = 1;' or "
                                   f"'inline constexpr Rect kName{{1, 2, 3, 4}};': {line}")
            value = [int(v) for v in found.groups()[1:]]
        name = found.group(1)
        if name in places:
            raise GrammarError(f"{source}:{number}: {name} is typed twice")
        places[name] = value
    return places
