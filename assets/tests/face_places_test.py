#!/usr/bin/python3
"""The grammar by which make_assets.py reads ui/face_places.h."""

import pathlib
import sys
import unittest

HERE = pathlib.Path(__file__).resolve().parent
sys.dont_write_bytecode = True
sys.path.insert(0, str(HERE.parent))
import face_places  # noqa: E402

HEADER = HERE.parent.parent / "ui" / "face_places.h"


class FacePlacesGrammar(unittest.TestCase):
    def test_the_programs_header_gives_every_place(self):
        places = face_places.parse(HEADER.read_text(encoding="utf-8"))
        self.assertEqual(places["kMainWidth"], 360)
        self.assertEqual(places["kSongBarDrawn"], [106, 20, 305, 40])
        self.assertEqual(places["kEditionBadgeClicked"], [1, 70, 102, 105])
        self.assertEqual(places["kRightColumnLastX"], 493)

    def test_reads_both_forms_and_skips_the_rest(self):
        text = ('#pragma once\n// a comment\n\n#include "pixels/bitmap.h"\nnamespace paxte {\n'
                "inline constexpr int kA = -3;\n"
                "  inline constexpr Rect kB{1, 2, 3, 4};\n"
                "}  // namespace paxte\n")
        self.assertEqual(face_places.parse(text), {"kA": -3, "kB": [1, 2, 3, 4]})

    def test_refuses_any_other_line_naming_it(self):
        refused = [
            "inline constexpr int kA=3;",
            "constexpr int kA = 3;",
            "inline constexpr int kA = 3;  // a trailing comment",
            "inline constexpr Rect kB{1, 2, 3};",
            "inline constexpr Rect kB = {1, 2, 3, 4};",
            "inline constexpr Rect kB{1,",
            "inline constexpr int kA = 0x10;",
            "namespace other {",
        ]
        for line in refused:
            with self.subTest(line=line):
                with self.assertRaisesRegex(face_places.GrammarError, r":2: "):
                    face_places.parse("// first\n" + line + "\n")

    def test_refuses_a_place_typed_twice(self):
        with self.assertRaisesRegex(face_places.GrammarError, "kA is typed twice"):
            face_places.parse("inline constexpr int kA = 1;\ninline constexpr int kA = 2;\n")


if __name__ == "__main__":
    unittest.main()
