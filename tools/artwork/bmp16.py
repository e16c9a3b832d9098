# Writes 16-colour (4 bits per pixel) Windows bitmaps with the standard VGA palette.
import struct

# The sixteen colours in their usual order, named by one letter each.
PALETTE = {
    "k": (0, 0, 0),        "m": (128, 0, 0),      "n": (0, 128, 0),      "o": (128, 128, 0),
    "b": (0, 0, 128),      "p": (128, 0, 128),    "t": (0, 128, 128),    "g": (128, 128, 128),
    "s": (192, 192, 192),  "r": (255, 0, 0),      "l": (0, 255, 0),      "y": (255, 255, 0),
    "u": (0, 0, 255),      "f": (255, 0, 255),    "c": (0, 255, 255),    "w": (255, 255, 255),
}
INDEX = {letter: i for i, letter in enumerate(PALETTE)}


def encode(rows):
    """A BMP file from rows of palette letters, top row first."""
    height, width = len(rows), len(rows[0])
    if any(len(row) != width for row in rows):
        raise ValueError("rows differ in length")
    stride = ((width + 1) // 2 + 3) // 4 * 4
    pixels = bytearray()
    for row in reversed(rows):                   # bitmaps are stored bottom row first
        line = bytearray(stride)
        for x, letter in enumerate(row):
            line[x // 2] |= INDEX[letter] << (0 if x % 2 else 4)
        pixels += line
    palette = b"".join(struct.pack("<BBBx", b, g, r) for r, g, b in PALETTE.values())
    offset = 14 + 40 + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 4, 0, len(pixels), 3780, 3780, 16, 0)
    return header + info + palette + bytes(pixels)


def write(path, rows):
    with open(path, "wb") as f:
        f.write(encode(rows))
