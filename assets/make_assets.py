#!/usr/bin/python3
"""Draws every skin picture and the icon from skin.json and the editions'
files (editions/*.json), into this folder.

The output is reproducible byte for byte: no timestamps, a fixed palette order,
no dithering. Run it with Debian's python3 (it needs python3-pil and
fonts-dejavu-core): python3 assets/make_assets.py
"""

import io
import json
import pathlib
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFont

sys.dont_write_bytecode = True  # keep the folder clean of caches
import bmp_writer  # noqa: E402
import edition_files  # noqa: E402
import face_places  # noqa: E402

HERE = pathlib.Path(__file__).resolve().parent
UI = HERE.parent / "ui"
SKIN = json.loads((HERE / "skin.json").read_text(encoding="utf-8"))
COLOURS = SKIN["colours"]
# Each edition as its badge and its song screen show it.
EDITIONS = [{"file": e["song_screen"], "name": "EDITION " + e["name"], "number": e["name"],
             "top": e["colours"]["top"], "bottom": e["colours"]["bottom"],
             "songs": edition_files.songs_of(e)} for e in edition_files.read_editions()]


def program_layout():
    """The places the program copies to and listens at, read from its own header.

    The program types each place once, in ui/face_places.h; the pictures are
    drawn to fit it, so moving a bar there and running this script is the whole
    change.
    """
    header = UI / "face_places.h"
    try:
        places = face_places.parse(header.read_text(encoding="utf-8"))
    except face_places.GrammarError as error:
        sys.exit(f"make_assets.py: {error}")

    def pair(first, second):
        return [places[first], places[second]]

    try:
        return {
            "main_size": pair("kMainWidth", "kMainHeight"),
            "title_band": places["kMoveBandClicked"],
            "minimise": places["kMinimiseButtonClicked"],
            "close": places["kCloseButtonClicked"],
            "song_bar": places["kSongBarDrawn"],
            "mode_bar": places["kModeBarDrawn"],
            "rank_bar": places["kRankBarDrawn"],
            "badge_place": places["kEditionBadgeDrawn"],
            "launch": places["kLaunchButtonDrawn"],
            "song_strip": pair("kSongStripWidth", "kSongStripHeight"),
            "song_column_pitch": places["kSongColumnPitch"],
            "mode_strip": pair("kModeStripWidth", "kModeStripHeight"),
            "strip_pitch": places["kStripPitch"],
            "rank_first_top": places["kRankFirstTop"],
            "overlay_size": pair("kOverlayWidth", "kOverlayHeight"),
            "badge": pair("kBadgeWidth", "kBadgeHeight"),
            "badge_pitch": places["kBadgePitch"],
            # One badge an edition, one under the other.
            "ver_size": [SKIN["layout"]["ver_width"], places["kBadgePitch"] * len(EDITIONS)],
            "select_size": pair("kSongsWidth", "kSongsHeight"),
            "select_first_row": places["kFirstRowY"],
            "select_row_height": places["kRowHeight"],
            "select_left": [places["kLeftColumnFirstX"], places["kLeftColumnLastX"] + 1],
            "select_right": [places["kRightColumnFirstX"], places["kRightColumnLastX"] + 1],
        }
    except KeyError as missing:
        sys.exit(f"make_assets.py: no {missing} in {header}; the face's places are read from there")


# The sizes of the sheets are the artwork's own; every place is the program's.
LAYOUT = {**SKIN["layout"], **program_layout()}
FONT_FILES = SKIN["fonts"]
_fonts = {}


# --- drawing helpers -------------------------------------------------------
# Boxes are (left, top, right, bottom) with right and bottom exclusive.

def rgb(colour):
    if isinstance(colour, tuple):
        return colour
    colour = COLOURS.get(colour, colour)
    return tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))


def mix(a, b, t):
    a, b = rgb(a), rgb(b)
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def font(kind, size):
    key = (kind, size)
    if key not in _fonts:
        _fonts[key] = ImageFont.truetype(FONT_FILES[kind], size)
    return _fonts[key]


def fill(img, box, colour):
    left, top, right, bottom = box
    if right > left and bottom > top:
        ImageDraw.Draw(img).rectangle((left, top, right - 1, bottom - 1), fill=rgb(colour))


def vgradient(img, box, top_colour, bottom_colour, bands):
    # Whole rows of one colour: each row stays a single RLE run.
    left, top, right, bottom = box
    height = bottom - top
    for y in range(top, bottom):
        band = min(bands - 1, (y - top) * bands // height)
        fill(img, (left, y, right, y + 1), mix(top_colour, bottom_colour, band / max(1, bands - 1)))


def outline(img, box, colour):
    left, top, right, bottom = box
    ImageDraw.Draw(img).rectangle((left, top, right - 1, bottom - 1), outline=rgb(colour))


def bevel(img, box, light, dark):
    left, top, right, bottom = box
    fill(img, (left, top, right, top + 1), light)
    fill(img, (left, top, left + 1, bottom), light)
    fill(img, (left, bottom - 1, right, bottom), dark)
    fill(img, (right - 1, top, right, bottom), dark)


def plate(img, box, top_colour, bottom_colour, edge="shadow", bands=6):
    """A glossy bevelled plate: a dark edge, a light upper rim, a gradient body."""
    left, top, right, bottom = box
    fill(img, box, edge)
    inner = (left + 1, top + 1, right - 1, bottom - 1)
    vgradient(img, inner, top_colour, bottom_colour, bands)
    bevel(img, inner, mix(top_colour, "white", 0.45), mix(bottom_colour, "shadow", 0.4))


def text_mask(message, face):
    left, top, right, bottom = face.getbbox(message)
    mask = Image.new("L", (right - left + 2, bottom - top + 2), 0)
    ImageDraw.Draw(mask).text((1 - left, 1 - top), message, font=face, fill=255)
    levels = FONT_FILES["text_levels"] - 1
    # Few grey levels keep edges soft while the colour count and runs stay small.
    return mask.point(lambda v: round(v * levels / 255) * 255 // levels)


def text_size(message, face):
    mask = text_mask(message, face)
    return mask.size[0] - 2, mask.size[1] - 2


def draw_text(img, message, face, colour, at, anchor="lt", shadow="shadow", gradient=None):
    """Draws text with its ink box placed by `anchor` (l/m/r, t/m/b) at `at`."""
    mask = text_mask(message, face)
    width, height = mask.size
    x, y = at
    x -= {"l": 1, "m": width // 2, "r": width - 1}[anchor[0]]
    y -= {"t": 1, "m": height // 2, "b": height - 1}[anchor[1]]
    if shadow:
        img.paste(rgb(shadow), (x + 1, y + 1, x + 1 + width, y + 1 + height), mask)
    if gradient:
        ink = Image.new("RGB", mask.size)
        vgradient(ink, (0, 0, width, height), gradient[0], gradient[1], 4)
        img.paste(ink, (x, y), mask)
    else:
        img.paste(rgb(colour), (x, y, x + width, y + height), mask)


def fitted(message, kind, size, max_width):
    while size > 7 and text_size(message, font(kind, size))[0] > max_width:
        size -= 1
    return font(kind, size)


def polygon(img, points, colour):
    ImageDraw.Draw(img).polygon(points, fill=rgb(colour))


def centre(box):
    return ((box[0] + box[2]) // 2, (box[1] + box[3]) // 2)


# --- shared parts ----------------------------------------------------------

def panel(img):
    width, height = img.size
    vgradient(img, (0, 0, width, height), "panel_top", "panel_bottom", 10)
    outline(img, (0, 0, width, height), "rim")
    outline(img, (1, 1, width - 1, height - 1), "rim_dark")


def title_band(img):
    band = tuple(LAYOUT["title_band"])
    fill(img, (band[0] - 1, band[1] - 1, band[2] + 1, band[3] + 1), "shadow")
    vgradient(img, band, "band_top", "band_bottom", 3)
    fill(img, (band[0], band[3] - 1, band[2], band[3]), "rim_dark")
    draw_text(img, SKIN["caption"], font("bold", 9), "caption", (band[0] + 4, band[1] + 1), shadow=None)
    caption_width = text_size(SKIN["caption"], font("bold", 9))[0]
    draw_text(img, SKIN["caption_tail"], font("bold", 7), "caption_dim",
              (band[0] + caption_width + 10, band[1] + 2), shadow=None)
    # Grip lines tell the player the band can be dragged.
    for y in (band[1] + 3, band[1] + 5):
        fill(img, (band[0] + 150, y, band[2] - 6, y + 1), "caption_dim")
    window_button(img, tuple(LAYOUT["minimise"]), "button_top", "button_bottom", minimise_glyph)
    window_button(img, tuple(LAYOUT["close"]), "close_top", "close_bottom", close_glyph)


def window_button(img, box, top_colour, bottom_colour, glyph):
    fill(img, (box[0] - 1, box[1] - 1, box[2] + 1, box[3] + 1), "shadow")
    vgradient(img, box, top_colour, bottom_colour, 3)
    bevel(img, box, mix(top_colour, "white", 0.4), mix(bottom_colour, "shadow", 0.5))
    glyph(img, centre(box))


def minimise_glyph(img, at):
    x, y = at
    fill(img, (x - 5, y + 2, x + 5, y + 4), "glyph")


def close_glyph(img, at):
    x, y = at
    draw = ImageDraw.Draw(img)
    for dx in (0, 1):
        draw.line((x - 3 + dx, y - 3, x + 3 + dx, y + 3), fill=rgb("glyph"))
        draw.line((x - 3 + dx, y + 3, x + 3 + dx, y - 3), fill=rgb("glyph"))


def bar_frame(img, box):
    left, top, right, bottom = box
    outline(img, (left - 1, top - 1, right + 1, bottom + 1), "frame")
    fill(img, box, "frame_dark")


def play_triangle(img, x, y, size, colour):
    polygon(img, [(x, y - size), (x + size, y), (x, y + size)], colour)


def dance_arrow(img, at, direction, colour):
    """A chunky step arrow pointing left, down, up or right, 17 pixels across."""
    x, y = at
    shape = [(0, -8), (8, 0), (3, 0), (3, 8), (-3, 8), (-3, 0), (-8, 0)]  # points up
    turn = {"up": lambda p: p, "down": lambda p: (p[0], -p[1]),
            "left": lambda p: (p[1], p[0]), "right": lambda p: (-p[1], p[0])}[direction]
    points = [turn(p) for p in shape]
    polygon(img, [(x + px + 1, y + py + 1) for px, py in points], "shadow")
    polygon(img, [(x + px, y + py) for px, py in points], colour)


def logo(img, box, size):
    draw_text(img, SKIN["program"], font("bold_italic", size), None, centre(box), "mm",
              gradient=("logo_top", "logo_bottom"))


# --- the pictures ----------------------------------------------------------

def picture_main():
    img = Image.new("RGB", tuple(LAYOUT["main_size"]))
    panel(img)
    title_band(img)
    logo(img, (4, 18, 92, 50), 22)
    draw_text(img, "STEP VIEWER", font("bold", 8), "caption", (48, 56), "mt", shadow=None)
    for name in ("song_bar", "mode_bar", "rank_bar"):
        bar_frame(img, tuple(LAYOUT[name]))
    for i, (direction, colour) in enumerate((("left", "arrow_a"), ("down", "arrow_b"),
                                             ("up", "arrow_b"), ("right", "arrow_a"))):
        dance_arrow(img, (133 + 28 * i, 93), direction, colour)
    badge = tuple(LAYOUT["badge_place"])
    plate(img, badge, "dim_top", "dim_bottom")
    draw_text(img, "VER " + SKIN["version"], font("bold", 8), "caption_dim", (332, 30), "mm", shadow=None)
    view_button(img)
    return img


def view_button(img):
    box = tuple(LAYOUT["launch"])
    plate(img, box, "view_top", "view_bottom", bands=8)
    left, top, right, bottom = box
    fill(img, (left + 2, top + 2, right - 2, top + 3), "view_edge")
    face = font("bold", 24)
    width = text_size(SKIN["view_text"], face)[0]
    x = (left + right - width - 22) // 2
    play_triangle(img, x + 1, top + 27, 9, "shadow")
    play_triangle(img, x, top + 26, 9, "white")
    draw_text(img, SKIN["view_text"], face, "white", (x + 18, top + 26), "lm")
    draw_text(img, SKIN["view_hint"], font("bold", 7), "view_edge", ((left + right) // 2, bottom - 8), "mm")


def picture_about():
    img = Image.new("RGB", tuple(LAYOUT["main_size"]))
    panel(img)
    title_band(img)
    logo(img, (10, 20, 170, 66), 34)
    draw_text(img, "VERSION", font("bold", 9), "caption_dim", (262, 30), "mm", shadow=None)
    draw_text(img, SKIN["version"], font("bold", 22), "white", (262, 48), "mm")
    fill(img, (14, 72, 346, 73), "rim_dark")
    draw_text(img, SKIN["credit"], font("bold", 11), "white", (180, 84), "mm")
    draw_text(img, SKIN["about_hint"], font("bold", 8), "caption_dim", (180, 98), "mm", shadow=None)
    return img


def song_strip(img, left, top, slot, title):
    width, height = LAYOUT["song_strip"]
    box = (left, top, left + width + 1, top + height)  # the unused last column matches
    vgradient(img, box, "strip_top", "strip_bottom", 5)
    fill(img, (left, top, box[2], top + 1), mix("strip_top", "white", 0.25))
    fill(img, (left, top + height - 1, box[2], top + height), "shadow")
    chip = (left + 3, top + 3, left + 25, top + height - 3)
    fill(img, chip, "chip")
    draw_text(img, f"{slot:02d}", font("bold", 9), "chip_text", centre(chip), "mm", shadow=None)
    face = fitted(title, "condensed", 12, width - 38)
    draw_text(img, title, face, "white", (left + 31, top + height // 2), "lm")


def picture_songs():
    img = Image.new("RGB", tuple(LAYOUT["songs_size"]), rgb("shadow"))
    height = LAYOUT["song_strip"][1]
    for slot, title in enumerate(SKIN["songs"], start=1):
        column, row = divmod(slot - 1, 16)
        song_strip(img, column * LAYOUT["song_column_pitch"], row * height, slot, title)
    return img


def mode_strip(img, top, name):
    width, height = LAYOUT["mode_strip"]
    plate(img, (0, top, width, top + height), "mode_top", "mode_bottom", bands=5)
    fill(img, (2, top + 2, 6, top + height - 2), "mode_accent")
    draw_text(img, name, font("bold", 11), "white", (width // 2 + 3, top + height // 2), "mm")


def rank_strip(img, top, rank):
    width, height = LAYOUT["mode_strip"]
    plate(img, (0, top, width, top + height), rank["top"], rank["bottom"], bands=5)
    draw_text(img, rank["name"], font("bold", 11), rank["text"], (6, top + height // 2), "lm")
    # Difficulty pips, lit from the left: one for the easiest rank, five for the hardest.
    y = top + height // 2
    for i in range(5):
        x = width - 33 + 6 * i
        lit = i < rank["pips"]
        if lit:
            polygon(img, [(x + 1, y - 2), (x + 4, y + 1), (x + 1, y + 4), (x - 2, y + 1)], "shadow")
        polygon(img, [(x, y - 3), (x + 3, y), (x, y + 3), (x - 3, y)],
                "white" if lit else mix(rank["bottom"], "shadow", 0.35))


def picture_modes():
    img = Image.new("RGB", tuple(LAYOUT["modes_size"]), rgb("shadow"))
    pitch = LAYOUT["strip_pitch"]
    for i, name in enumerate(SKIN["modes"]):
        mode_strip(img, pitch * i, name)
    for i, rank in enumerate(SKIN["ranks"]):
        rank_strip(img, LAYOUT["rank_first_top"] + pitch * i, rank)
    return img


def overlay_no():
    width, height = LAYOUT["overlay_size"]
    img = Image.new("RGB", (width, height))
    plate(img, (0, 0, width, height), "no_top", "no_bottom", bands=6)
    # A struck-out circle, the universal "nothing here".
    cx, cy, r = 24, 29, 15
    draw = ImageDraw.Draw(img)
    draw.ellipse((cx - r, cy - r, cx + r, cy + r), fill=rgb("no_text"))
    draw.ellipse((cx - r + 4, cy - r + 4, cx + r - 4, cy + r - 4), fill=mix("no_top", "no_bottom", 0.5))
    draw.line((cx - 8, cy + 8, cx + 8, cy - 8), fill=rgb("no_text"), width=5)
    first, second = SKIN["no_text"]
    draw_text(img, first, font("bold", 15), "no_text", (84, 18), "mm")
    draw_text(img, second, font("bold", 15), "no_text", (84, 36), "mm")
    draw_text(img, SKIN["no_hint"], font("bold", 7), "dim_text", (84, 50), "mm", shadow=None)
    return img


def overlay_not_ready():
    width, height = LAYOUT["overlay_size"]
    img = Image.new("RGB", (width, height))
    plate(img, (0, 0, width, height), "wait_top", "wait_bottom", bands=6)
    # Hazard tape along the top and bottom edges.
    for band_top in (3, height - 10):
        fill(img, (2, band_top, width - 2, band_top + 7), "wait_text")
        for x in range(-8, width, 12):
            polygon(img, [(x, band_top + 6), (x + 6, band_top), (x + 11, band_top), (x + 5, band_top + 6)],
                    "wait_top")
        fill(img, (0, band_top, 2, band_top + 7), "shadow")
        fill(img, (width - 2, band_top, width, band_top + 7), "shadow")
    draw_text(img, SKIN["wait_text"], font("bold", 16), "wait_text", (width // 2, 25), "mm",
              shadow=mix("wait_top", "white", 0.5))
    draw_text(img, SKIN["wait_hint"], font("bold", 8), "wait_text", (width // 2, 39), "mm", shadow=None)
    return img


def edition_badge(img, top, edition):
    width, height = LAYOUT["badge"]
    plate(img, (0, top, width, top + height), edition["top"], edition["bottom"], bands=6)
    star = (17, top + height // 2)
    polygon(img, [(star[0], star[1] - 11), (star[0] + 11, star[1]), (star[0], star[1] + 11),
                  (star[0] - 11, star[1])], "shadow")
    polygon(img, [(star[0], star[1] - 9), (star[0] + 9, star[1]), (star[0], star[1] + 9),
                  (star[0] - 9, star[1])], mix(edition["top"], "white", 0.6))
    draw_text(img, "EDITION", font("bold", 8), "white", (62, top + 9), "mm")
    draw_text(img, edition["number"], font("bold", 17), "white", (62, top + 23), "mm")


def picture_ver():
    img = Image.new("RGB", tuple(LAYOUT["ver_size"]), rgb("shadow"))
    for i, edition in enumerate(EDITIONS):
        edition_badge(img, LAYOUT["badge_pitch"] * i, edition)
    return img


def select_cell(img, box, slot, title, available):
    left, top, right, bottom = box
    plate_box = (left, top + 2, right, bottom - 2)
    if available:
        plate(img, plate_box, "strip_top", "strip_bottom", bands=5)
        chip_colour, number_colour, title_colour, shadow = "chip", "chip_text", "white", "shadow"
    else:
        plate(img, plate_box, "dim_top", "dim_bottom", bands=2)
        chip_colour, number_colour, title_colour, shadow = "dim_chip", "dim_text", "dim_text", None
    chip = (left + 4, top + 5, left + 27, bottom - 5)
    fill(img, chip, chip_colour)
    draw_text(img, f"{slot:02d}", font("bold", 9), number_colour, centre(chip), "mm", shadow=None)
    face = fitted(title, "condensed", 13, right - left - 42)
    draw_text(img, title, face, title_colour, (left + 34, (top + bottom) // 2), "lm", shadow=shadow)


def picture_select(edition):
    width, height = LAYOUT["select_size"]
    img = Image.new("RGB", (width, height))
    panel(img)
    first, row_height = LAYOUT["select_first_row"], LAYOUT["select_row_height"]
    grid_bottom = first + 16 * row_height
    vgradient(img, (2, 2, width - 2, first - 4), "band_top", "band_bottom", 6)
    fill(img, (2, first - 4, width - 2, first - 3), "rim")
    heading = f"{SKIN['select_heading']} \u2014 {edition['name']}"
    draw_text(img, heading, font("bold_italic", 20), None, (25, 21), "lm",
              gradient=(mix(edition["top"], "white", 0.5), edition["top"]))
    songs = edition["songs"]
    draw_text(img, f"{len(songs)} SONGS", font("bold", 11), "caption", (width - 30, 21), "rm")
    for slot, title in enumerate(SKIN["songs"], start=1):
        column, row = divmod(slot - 1, 16)
        left, right = LAYOUT["select_right" if column else "select_left"]
        top = first + row * row_height
        select_cell(img, (left, top, right, top + row_height), slot, title, slot in songs)
    draw_text(img, SKIN["select_footer"], font("bold", 7), "caption",
              (width // 2, (grid_bottom + height) // 2 - 1), "mm", shadow=None)
    for x in (12, width - 13):
        fill(img, (x, first, x + 1, grid_bottom), "rim_dark")
    return img


# --- the icon ----------------------------------------------------------------

ICON_PALETTE = ["#000000", "#05060e", "#0a0c1d", "#1c2650", "#232a55", "#0d5c78", "#3be8ff", "#b6f7ff",
                "#6a18c8", "#ff4fd8", "#ffc2f4", "#ffffff", "#ffd35a", "#8c1432", "#5d6a9a", "#145a9e"]


def picture_icon():
    img = Image.new("RGB", (32, 32), rgb(ICON_PALETTE[2]))
    for y in range(1, 31):
        fill(img, (1, y, 31, y + 1), ICON_PALETTE[3] if y < 16 else ICON_PALETTE[2])
    outline(img, (0, 0, 32, 32), ICON_PALETTE[6])
    outline(img, (1, 1, 31, 31), ICON_PALETTE[5])
    arrow = [(16, 3), (28, 15), (21, 15), (21, 28), (11, 28), (11, 15), (4, 15)]
    polygon(img, [(x + 1, y + 1) for x, y in arrow], ICON_PALETTE[1])
    polygon(img, arrow, ICON_PALETTE[9])
    polygon(img, [(16, 6), (24, 14), (19, 14), (19, 26), (13, 26), (13, 14), (8, 14)], ICON_PALETTE[8])
    ImageDraw.Draw(img).line((5, 14, 15, 4), fill=rgb(ICON_PALETTE[10]))
    fill(img, (13, 14, 14, 26), ICON_PALETTE[9])
    return img


# --- output ------------------------------------------------------------------

PICTURES = [
    ("img_main", picture_main),
    ("img_About", picture_about),
    ("img_songs", picture_songs),
    ("img_modes", picture_modes),
    ("img_no", overlay_no),
    ("img_notReady", overlay_not_ready),
    ("img_ver", picture_ver),
] + [(edition["file"], lambda e=edition: picture_select(e)) for edition in EDITIONS]


SIZE_KEYS = {"img_main": "main_size", "img_About": "main_size", "img_songs": "songs_size",
             "img_modes": "modes_size", "img_no": "overlay_size", "img_notReady": "overlay_size",
             "img_ver": "ver_size", **{edition["file"]: "select_size" for edition in EDITIONS}}


def check_round_trip(name, data, indexed):
    """Reads the file back with PIL's own decoder: it must give the same pixels."""
    decoded = Image.open(io.BytesIO(data)).convert("RGB")
    if decoded.size != indexed.size or ImageChops.difference(decoded, indexed).getbbox():
        sys.exit(f"{name}: the written BMP does not decode to the drawn picture")


def main():
    # An optional folder to write into instead of this one, so a test can check
    # that the committed pictures are exactly what the description makes.
    out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else HERE
    for name, draw in PICTURES:
        img = draw()
        expected = tuple(LAYOUT[SIZE_KEYS[name]])
        if img.size != expected:
            sys.exit(f"{name}: drawn at {img.size}, must be {expected}")
        indices, palette = bmp_writer.index_colours(img, 256)
        data = bmp_writer.bmp8(img.size, indices, palette)
        check_round_trip(name, data, bmp_writer.to_rgb(img.size, indices, palette))
        (out / f"{name}.bmp").write_bytes(data)
        print(f"{name}.bmp  {img.size[0]}x{img.size[1]}  {len(palette)} colours  {len(data)} bytes")

    icon = picture_icon()
    palette = [rgb(c) for c in ICON_PALETTE]
    indices = bmp_writer.exact_indices(icon, palette)
    bmp = bmp_writer.bmp4(icon.size, indices, palette)
    check_round_trip("icon", bmp, icon)
    (out / "icon.bmp").write_bytes(bmp)
    (out / "paxte.ico").write_bytes(bmp_writer.ico4(icon.size, indices, palette))
    print(f"icon.bmp, paxte.ico  32x32  16 colours  {len(bmp)} bytes")


if __name__ == "__main__":
    main()
