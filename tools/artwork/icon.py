# Draws the window icon, 32 x 32 in 16 colours: a globe on a diagonally split ground inside a red border.
import sys

import numpy as np
from PIL import Image

import bmp16
import landmask as L

SIZE = 32
CENTRE, RADIUS = 16.0, 11.5
REGION, STEP = (-180, 180, -90, 90), 1.0


def rows():
    land = L.land_mask(REGION, STEP, resolution="c")
    out = []
    for y in range(SIZE):
        line = ""
        for x in range(SIZE):
            px, py = x + 0.5 - CENTRE, y + 0.5 - CENTRE
            r = np.hypot(px, py) / RADIUS
            if x < 2 or y < 2 or x >= SIZE - 2 or y >= SIZE - 2:
                line += "r"
            elif r <= 1:
                lon, lat = L.orthographic_inverse(np.array(px / RADIUS), np.array(-py / RADIUS), 10, 20)
                on_land = L.sample(land, REGION, STEP, lon, lat) > 0.5
                # Sea on the rim away from the light is darker, so the disc reads as a ball.
                shaded = r > 0.8 and px + py > 4
                line += "o" if on_land else ("b" if shaded else "u")
            else:
                line += "w" if x + y < SIZE - 1 else "s"
        out.append(line)
    return out


def image(letters):
    """A 4-bit palette PNG image of the rows, on the bitmaps' sixteen colours."""
    img = Image.new("P", (SIZE, SIZE))
    img.putpalette([v for rgb in bmp16.PALETTE.values() for v in rgb])
    img.putdata([bmp16.INDEX[letter] for line in letters for letter in line])
    return img


if __name__ == "__main__":
    image(rows()).save(sys.argv[1], "PNG", bits=4)
