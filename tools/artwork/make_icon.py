# Draws the 16-colour window icon (a globe on a split background) as ICO, PNG and a 256 px PNG.
import sys
from pathlib import Path

import numpy as np
from PIL import Image

import globe
from palette16 import BLACK, BLUE, GREEN, NAVY, OLIVE, RED, SILVER, WHITE, flat_palette

SIZE = 32
FINE = 8                    # land mask samples per icon pixel, each way
CENTRE, RADIUS = 15.5, 12.2
VIEW = dict(lon0=-25.0, lat0=22.0)


def land_fraction():
    """Share of each icon pixel's part of the globe that is land, seen over the Atlantic."""
    proj = globe.Orthographic(SIZE * FINE, SIZE * FINE, half_width=SIZE / 2 / RADIUS, **VIEW)
    ys, xs = np.mgrid[0:SIZE * FINE, 0:SIZE * FINE] + 0.5
    lon, lat = proj.inverse(xs, ys)
    land = 1.0 - globe.water_mask(globe.sample_map(globe.load_earth(), lon, lat))
    return land.reshape(SIZE, FINE, SIZE, FINE).mean(axis=(1, 3))


def icon_indices():
    ys, xs = np.mgrid[0:SIZE, 0:SIZE] + 0.5
    icon = np.where(xs + ys < SIZE, WHITE, SILVER).astype(np.uint8)
    r = np.hypot(xs - CENTRE, ys - CENTRE)
    # Light from the upper left leaves a crescent of shadow along the lower-right rim.
    lit = np.hypot(xs - CENTRE + 3.5, ys - CENTRE + 3.5) < RADIUS
    sphere = r < RADIUS
    land = land_fraction() > 0.45
    icon[sphere] = np.where(lit, BLUE, NAVY)[sphere]
    icon[sphere & land] = np.where(lit, OLIVE, GREEN)[sphere & land]
    icon[(r >= RADIUS) & (r < RADIUS + 1.0)] = BLACK
    icon[[0, -1], :] = RED
    icon[:, [0, -1]] = RED
    return icon


def main(assets):
    img = Image.fromarray(icon_indices(), "P")
    img.putpalette(flat_palette())
    img.save(assets / "harlonpell.png", bits=4, optimize=False)
    img.save(assets / "harlonpell.ico", sizes=[(SIZE, SIZE)])
    img.resize((256, 256), Image.NEAREST).save(assets / "harlonpell-256.png", bits=4)


if __name__ == "__main__":
    main(Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2] / "assets")
