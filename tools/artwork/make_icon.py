# Draws the window icon (a globe on a split background): the 16-colour 32 px design as
# PNG and ICO, and the same drawing made again at each size of the desktop's icon theme;
# then the studio's variant, the same globe in a teal frame, at every size.
import sys
from pathlib import Path

import numpy as np
from PIL import Image

import globe
from palette16 import BLACK, BLUE, COLOURS, GREEN, NAVY, OLIVE, RED, SILVER, TEAL, WHITE, flat_palette

DESIGN = 32                 # the grid the icon is designed on; other sizes scale it
CENTRE, RADIUS = 15.5, 12.2
VIEW = dict(lon0=-25.0, lat0=22.0)
SMALL_SIZES = (16, 22, 24, 32)        # drawn pixel by pixel in the 16 colours
LARGE_SIZES = (48, 64, 128, 256)      # drawn finer and smoothed, so edges stay round
SMOOTHING = 4


def land_fraction(size):
    """Share of each pixel's part of the globe that is land, seen over the Atlantic."""
    fine = max(1, 256 // size)            # land mask samples per pixel, each way
    proj = globe.Orthographic(size * fine, size * fine, half_width=DESIGN / 2 / RADIUS, **VIEW)
    ys, xs = np.mgrid[0:size * fine, 0:size * fine] + 0.5
    lon, lat = proj.inverse(xs, ys)
    land = 1.0 - globe.water_mask(globe.sample_map(globe.load_earth(), lon, lat))
    return land.reshape(size, fine, size, fine).mean(axis=(1, 3))


def icon_indices(size, frame=RED):
    """The design drawn on a size x size grid, as palette indices, in a frame of that colour."""
    k = size / DESIGN
    ys, xs = np.mgrid[0:size, 0:size] + 0.5
    centre, radius = CENTRE * k, RADIUS * k
    icon = np.where(xs + ys < size, WHITE, SILVER).astype(np.uint8)
    r = np.hypot(xs - centre, ys - centre)
    # Light from the upper left leaves a crescent of shadow along the lower-right rim.
    lit = np.hypot(xs - centre + 3.5 * k, ys - centre + 3.5 * k) < radius
    sphere = r < radius
    land = land_fraction(size) > 0.45
    icon[sphere] = np.where(lit, BLUE, NAVY)[sphere]
    icon[sphere & land] = np.where(lit, OLIVE, GREEN)[sphere & land]
    icon[(r >= radius) & (r < radius + max(1.0, k))] = BLACK
    border = max(1, round(k))
    icon[:border, :] = icon[-border:, :] = frame
    icon[:, :border] = icon[:, -border:] = frame
    return icon


def palette_image(indices):
    img = Image.fromarray(indices, "P")
    img.putpalette(flat_palette())
    return img


def smooth_icon(size, frame=RED):
    fine = np.asarray(COLOURS, dtype=np.uint8)[icon_indices(size * SMOOTHING, frame)]
    return Image.fromarray(fine, "RGB").resize((size, size), Image.BOX)


def main(assets):
    window_icon = palette_image(icon_indices(DESIGN))
    window_icon.save(assets / "harlonpell.png", bits=4, optimize=False)
    window_icon.save(assets / "harlonpell.ico", sizes=[(DESIGN, DESIGN)])
    icons = assets / "icons"
    icons.mkdir(exist_ok=True)
    for size in SMALL_SIZES:
        if size == DESIGN:
            continue                      # the window icon above
        palette_image(icon_indices(size)).save(icons / f"harlonpell-{size}.png", bits=4, optimize=False)
    for size in LARGE_SIZES:
        smooth_icon(size).save(icons / f"harlonpell-{size}.png", optimize=True)
    for size in SMALL_SIZES:
        palette_image(icon_indices(size, TEAL)).save(icons / f"harlonpell-studio-{size}.png", bits=4, optimize=False)
    for size in LARGE_SIZES:
        smooth_icon(size, TEAL).save(icons / f"harlonpell-studio-{size}.png", optimize=True)


if __name__ == "__main__":
    main(Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2] / "assets")
