# The standard Windows 16-colour palette and a writer for 4-bit BMP files, which PIL cannot produce.
import struct

import numpy as np

COLOURS = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, MAROON, GREEN, OLIVE, NAVY, PURPLE, TEAL, SILVER = range(8)
GREY, RED, LIME, YELLOW, BLUE, FUCHSIA, AQUA, WHITE = range(8, 16)


def flat_palette():
    return [c for rgb in COLOURS for c in rgb]


def write_bmp4(path, indices):
    """Writes a (height, width) array of palette indices as an uncompressed 4-bit BMP."""
    indices = np.asarray(indices, dtype=np.uint8)
    if indices.max() > 15:
        raise ValueError("palette index above 15")
    height, width = indices.shape
    row_bytes = ((width * 4 + 31) // 32) * 4
    rows = []
    for row in indices[::-1]:  # BMP rows run bottom-up
        padded = np.zeros(row_bytes * 2, dtype=np.uint8)
        padded[:width] = row
        rows.append(bytes((padded[0::2] << 4) | padded[1::2]))
    pixels = b"".join(rows)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in COLOURS)
    offset = 14 + 40 + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 4, 0, len(pixels), 2835, 2835, 16, 16)
    with open(path, "wb") as f:
        f.write(header + info + palette + pixels)
