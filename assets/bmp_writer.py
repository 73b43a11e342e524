"""Writes palette BMPs (8-bit, RLE8 when smaller; 4-bit) and a 4-bit .ico.

PIL cannot write RLE8, and its palette order is not ours to fix, so the files
are put together here. Pixel rows are given top to bottom as bytes of indices.
"""

import struct

from PIL import Image

BI_RGB = 0
BI_RLE8 = 1
PIXELS_PER_METRE = 2835  # 72 dpi


def index_colours(img, limit):
    """Gives (rows of indices, palette). Exact when the picture has few enough
    colours, with the palette sorted so the order never depends on the drawing;
    otherwise a median-cut palette without dithering."""
    colours = img.getcolors(maxcolors=limit)
    if colours is None:
        quantised = img.quantize(colors=limit, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
        flat = quantised.getpalette()[:3 * limit]
        palette = [tuple(flat[i:i + 3]) for i in range(0, len(flat), 3)]
        return _rows(quantised.tobytes(), img.size[0]), palette
    palette = sorted(colour for _, colour in colours)
    return _rows(exact_indices(img, palette), img.size[0]), palette


def exact_indices(img, palette):
    lookup = {colour: i for i, colour in enumerate(palette)}
    try:
        return bytes(lookup[p] for p in img.getdata())
    except KeyError as missing:
        raise SystemExit(f"colour {missing} is not in the palette")


def _rows(flat, width):
    if isinstance(flat, list):
        return flat
    return [flat[y:y + width] for y in range(0, len(flat), width)]


def to_rgb(size, rows, palette):
    img = Image.new("P", size)
    img.putdata(b"".join(rows))
    img.putpalette([c for colour in palette for c in colour])
    return img.convert("RGB")


def rle8_row(row):
    """One row in RLE8: encoded runs (count, index) and absolute runs
    (0, n, n indices, padded to a word) for three or more unlike pixels."""
    out = bytearray()
    literal = bytearray()

    def flush_literal():
        for start in range(0, len(literal), 255):
            chunk = literal[start:start + 255]
            if len(chunk) >= 3:
                out.extend((0, len(chunk)))
                out.extend(chunk)
                if len(chunk) % 2:
                    out.append(0)
            else:
                for value in chunk:
                    out.extend((1, value))
        literal.clear()

    i = 0
    while i < len(row):
        run = 1
        while i + run < len(row) and run < 255 and row[i + run] == row[i]:
            run += 1
        if run >= 3 or (run == 2 and not literal):
            flush_literal()
            out.extend((run, row[i]))
        else:
            literal.extend(row[i:i + run])
        i += run
    flush_literal()
    return bytes(out)


def rle8(rows):
    encoded = bytearray()
    bottom_up = list(reversed(rows))
    for y, row in enumerate(bottom_up):
        encoded += rle8_row(row)
        # The last row ends the bitmap instead of the line.
        encoded += b"\x00\x01" if y == len(bottom_up) - 1 else b"\x00\x00"
    return bytes(encoded)


def packed_rows(rows, bits):
    out = bytearray()
    for row in reversed(rows):
        if bits == 4:
            row = bytes((row[i] << 4) | (row[i + 1] if i + 1 < len(row) else 0)
                        for i in range(0, len(row), 2))
        out += row + b"\x00" * (-len(row) % 4)
    return bytes(out)


def _palette_bytes(palette, entries):
    padded = list(palette) + [(0, 0, 0)] * (entries - len(palette))
    return b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in padded)


def _info_header(width, height, bits, compression, image_size, colours):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, compression, image_size,
                       PIXELS_PER_METRE, PIXELS_PER_METRE, colours, 0)


def _bmp(size, bits, compression, pixels, palette, entries):
    header_size = 14 + 40 + 4 * entries
    file_header = struct.pack("<2sIHHI", b"BM", header_size + len(pixels), 0, 0, header_size)
    info = _info_header(size[0], size[1], bits, compression, len(pixels), entries)
    return file_header + info + _palette_bytes(palette, entries) + pixels


def bmp8(size, rows, palette):
    """A bottom-up 8-bit BMP with a full 256-entry palette, RLE8 when that is smaller."""
    plain = packed_rows(rows, 8)
    compressed = rle8(rows)
    if len(compressed) < len(plain):
        return _bmp(size, 8, BI_RLE8, compressed, palette, 256)
    return _bmp(size, 8, BI_RGB, plain, palette, 256)


def bmp4(size, flat, palette):
    rows = _rows(flat, size[0])
    return _bmp(size, 4, BI_RGB, packed_rows(rows, 4), palette, 16)


def ico4(size, flat, palette):
    """A one-image .ico: 16-colour XOR picture and an all-opaque AND mask."""
    width, height = size
    rows = _rows(flat, width)
    xor = packed_rows(rows, 4)
    mask_row = (width + 31) // 32 * 4
    and_mask = b"\x00" * (mask_row * height)
    image = (_info_header(width, height * 2, 4, BI_RGB, len(xor) + len(and_mask), 16)
             + _palette_bytes(palette, 16) + xor + and_mask)
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", width % 256, height % 256, 16, 0, 1, 4, len(image), 6 + 16)
    return directory + entry + image
