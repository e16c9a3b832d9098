# Checks that every generated picture under assets/ has the size and file format the program loads.
import struct
import sys
from pathlib import Path

from PIL import Image

import make_icon
from palette16 import COLOURS, OLIVE, PURPLE

GLYPH_BACKGROUND = {"return": OLIVE, "down": OLIVE, "left": OLIVE, "enter": PURPLE,
                    "right": OLIVE, "up": OLIVE, "stop": OLIVE, "power": PURPLE}


def jpeg_frame_marker(path):
    """The start-of-frame marker byte: 0xC0 for baseline, 0xC2 for progressive."""
    data = Path(path).read_bytes()
    i = 2
    while i < len(data):
        marker, length = data[i + 1], struct.unpack(">H", data[i + 2:i + 4])[0]
        if 0xC0 <= marker <= 0xCF and marker not in (0xC4, 0xC8, 0xCC):
            return marker
        i += 2 + length
    return None


def check_jpeg(path, size):
    img = Image.open(path)
    problems = []
    if img.format != "JPEG" or img.size != size or img.mode != "RGB":
        problems.append(f"{path.name}: {img.format} {img.mode} {img.size}, expected RGB JPEG {size}")
    if "progressive" in img.info or jpeg_frame_marker(path) != 0xC0:
        problems.append(f"{path.name}: not a baseline JPEG")
    return problems


def check_glyph(path, background):
    header = path.read_bytes()[:54]
    width, height, bits = struct.unpack("<ii", header[18:26]) + struct.unpack("<H", header[28:30])
    problems = []
    if (header[:2], width, height, bits) != (b"BM", 32, 16, 4):
        problems.append(f"{path.name}: {width} x {height} x {bits} bits, expected 32 x 16 x 4")
        return problems
    img = Image.open(path)
    palette = img.getpalette()[:48]
    if [tuple(palette[i:i + 3]) for i in range(0, 48, 3)] != COLOURS:
        problems.append(f"{path.name}: not the standard 16-colour palette")
    if img.getpixel((0, 15)) != background:
        problems.append(f"{path.name}: bottom-left pixel is not the background colour")
    left = [img.getpixel((x, y)) for y in range(16) for x in range(16)]
    right = [img.getpixel((x + 16, y)) for y in range(16) for x in range(16)]
    if all(p == background for p in left) or set(right) - {background, 7, 8, 15}:
        problems.append(f"{path.name}: enabled half empty or disabled half not grey and white")
    return problems


def check_icon(assets):
    """The 16-colour window icon and the theme's sizes; the large ones are smoothed, so full colour."""
    problems = []
    icons = [("harlonpell.png", 32, 16), ("harlonpell.ico", 32, 16)]
    icons += [(f"icons/harlonpell-{size}.png", size, 16) for size in make_icon.SMALL_SIZES if size != 32]
    icons += [(f"icons/harlonpell-{size}.png", size, None) for size in make_icon.LARGE_SIZES]
    for name, size, most in icons:
        img = Image.open(assets / name)
        img.load()
        colours = img.convert("RGB").getcolors(size * size)
        if img.size != (size, size) or (most and len(colours) > most):
            problems.append(f"{name}: {img.size} with {len(colours)} colours, expected {size} px, <= {most}")
    return problems


def main(assets):
    problems = check_jpeg(assets / "remote.jpg", (612, 1440))
    problems += check_jpeg(assets / "satellite.jpg", (290, 229))
    for name, background in GLYPH_BACKGROUND.items():
        problems += check_glyph(assets / "glyphs" / f"{name}.bmp", background)
    problems += check_icon(assets)
    for p in problems:
        print("PROBLEM:", p)
    print("all pictures check out" if not problems else f"{len(problems)} problem(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2] / "assets"))
