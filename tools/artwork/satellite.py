# Renders the weather page's satellite picture: western Europe and the north-eastern Atlantic, 290 x 229.
import sys

import numpy as np
from PIL import Image, ImageDraw

import landmask as L
import shading as S

W, H = 290, 229
SS = 2                                   # supersampling of the picture body
LON0, LAT0 = -6.0, 47.5                  # the view looks straight down here
SCALE = 470.0 * SS                       # pixels per earth radius
REGION = (-50, 45, 20, 75)               # west, east, south, north of the land mask
STEP = 0.05                              # degrees per land-mask cell
BAR = 14                                 # caption bars, top and bottom


def view_lon_lat(xs, ys):
    """Longitude and latitude under each pixel of the picture body."""
    x = (xs - W * SS / 2) / SCALE
    y = -(ys - (H - 2 * BAR) * SS / 2 - BAR * SS) / SCALE
    return L.orthographic_inverse(x, y, LON0, LAT0)


def bilinear(field, xs, ys):
    """Samples `field` at fractional pixel positions, wrapping around its edges."""
    h, w = field.shape
    x0, y0 = np.floor(xs).astype(int), np.floor(ys).astype(int)
    fx, fy = xs - x0, ys - y0
    x0, y0, x1, y1 = x0 % w, y0 % h, (x0 + 1) % w, (y0 + 1) % h
    top = field[y0, x0] * (1 - fx) + field[y0, x1] * fx
    bottom = field[y1, x0] * (1 - fx) + field[y1, x1] * fx
    return top * (1 - fy) + bottom * fy


def fbm(rng, h, w, octaves=6, base=4, persistence=0.55):
    """Fractal noise of mean 0 and deviation 1: smooth random fields of rising detail added up."""
    total = np.zeros((h, w))
    amp = 1.0
    ys, xs = np.mgrid[0:h, 0:w].astype(np.float64)
    for o in range(octaves):
        cells = base * 2 ** o
        coarse = rng.normal(0, 1, (cells, cells))
        total += amp * bilinear(S.blur(coarse, 0.6), xs / w * cells, ys / h * cells)
        amp *= persistence
    return (total - total.mean()) / total.std()


def clouds(rng, xs, ys, lon, lat):
    """Cloud cover 0..1: a low west of Ireland with its fronts, and scattered cloud."""
    h, w = xs.shape
    noise = fbm(rng, h, w, octaves=7, base=6)
    fine = fbm(rng, h, w, octaves=5, base=16)
    # Swirl the noise round the low so its cloud winds in anticlockwise.
    low_lon, low_lat = -19.0, 56.0
    dx, dy = (lon - low_lon) * np.cos(np.radians(lat)), lat - low_lat
    dist = np.hypot(dx, dy)
    angle = 2.6 * np.exp(-dist / 7.0)
    ca, sa = np.cos(angle), np.sin(angle)
    iy, ix = np.unravel_index(np.argmin(dist), dist.shape)
    cx, cy = xs[iy, ix], ys[iy, ix]
    sx = cx + (xs - cx) * ca - (ys - cy) * sa
    sy = cy + (xs - cx) * sa + (ys - cy) * ca
    swirled = bilinear(noise, sx, sy)
    # Cold front: a band trailing south-west from the low, bowed to the east.
    front_lon = -17.0 - (56.0 - lat) * 0.55 + 4.0 * np.sin((lat - 36) / 20 * np.pi)
    front = np.exp(-((lon - front_lon) / 4.5) ** 2) * np.clip((58 - lat) / 6, 0, 1) * np.clip((lat - 31) / 4, 0, 1)
    # Warm front: across the British Isles into the North Sea.
    warm = np.exp(-((lat - (58.5 - 0.3 * (lon - low_lon))) / 1.8) ** 2) * np.clip((lon - low_lon) / 4, 0, 1) \
        * np.clip((12 - lon) / 6, 0, 1)
    core = np.exp(-dist / 3.0)
    # A spiral arm winding in to the centre of the low.
    theta = np.arctan2(dy, dx)
    arm_radius = 1.2 + 1.5 * ((theta - 0.8) % (2 * np.pi))
    arm = np.exp(-((dist - arm_radius) / 1.3) ** 2) * np.clip((10 - dist) / 4, 0, 1)
    structure = np.maximum.reduce([front, warm * 0.9, core * 0.95, arm * 0.6])
    # The bands are broken up by the noise, so they show texture and gaps.
    dense = np.clip(structure * (0.75 + 0.35 * swirled + 0.3 * fine) * 1.6 - 0.35, 0, 1)
    scattered = np.clip((0.25 * fine + 0.2 * swirled - 0.3) * 2.5, 0, 1) * 0.7
    # Fair weather under a high over Iberia and the western Mediterranean.
    high = np.exp(-(((lon - 0) / 14) ** 2 + ((lat - 40) / 7) ** 2))
    return np.clip(np.maximum(dense, scattered) * (1 - 0.85 * high), 0, 1)


def ground(rng, land, lon, lat):
    """Colour of sea and land as seen from orbit, greener north, sandier south."""
    h, w = land.shape
    tex = fbm(rng, h, w, octaves=5, base=12)
    sea = np.array([14, 30, 74]) * (1 + 0.04 * tex)[..., None]
    t = np.clip((lat - 30) / 30, 0, 1)[..., None]
    south = np.array([196, 164, 112])
    middle = np.array([104, 116, 62])
    north = np.array([56, 82, 46])
    green = np.where(t < 0.35, south + (middle - south) * (t / 0.35), middle + (north - middle) * ((t - 0.35) / 0.65))
    green = green * (1 + 0.12 * tex)[..., None]
    snow = np.clip((lat - 61) / 5, 0, 1) * np.clip(tex * 0.5 + 0.5, 0, 1)
    alps = np.exp(-(((lon - 10) / 3.5) ** 2 + ((lat - 46.5) / 0.9) ** 2)) * np.clip(tex * 0.6 + 0.4, 0, 1)
    green = S.mix(green, (205, 208, 212), np.maximum(snow, alps) * 0.8)
    return sea * (1 - land[..., None]) + green * land[..., None]


def caption(img):
    """Black bars with the service's caption and time stamps along the top and bottom edges."""
    draw = ImageDraw.Draw(img)
    draw.rectangle((0, 0, W - 1, BAR - 1), fill=(0, 0, 0))
    draw.rectangle((0, H - BAR, W - 1, H - 1), fill=(0, 0, 0))
    small = S.font(10)
    draw.text((4, BAR / 2), "IMAGE SATELLITE", fill=(236, 236, 236), font=small, anchor="lm")
    draw.text((W - 4, BAR / 2), "14-MAR 12:00", fill=(236, 236, 236), font=small, anchor="rm")
    draw.text((4, H - BAR / 2), "METEO SERVICE - VIS/IR", fill=(236, 236, 236), font=small, anchor="lm")
    draw.text((W - 4, H - BAR / 2), "14.03. 12:00 UTC", fill=(255, 214, 40), font=small, anchor="rm")
    return img


def render(seed=11):
    rng = np.random.default_rng(seed)
    xs, ys = S.grid(W * SS, H * SS)
    lon, lat = view_lon_lat(xs, ys)
    land = S.blur(L.sample(L.land_mask(REGION, STEP), REGION, STEP, lon, lat), 0.5)
    rgb = ground(rng, land, lon, lat)
    cover = clouds(rng, xs, ys, lon, lat)
    # Thick cloud is bright; thin cloud lets the ground show through greyed.
    cloud_rgb = np.stack([225 + 30 * cover] * 3, axis=-1)
    rgb = S.mix(rgb, (0, 0, 0), S.blur(np.roll(cover, (3, 3), axis=(0, 1)), 2) * 0.25 * (1 - cover))
    rgb = rgb * (1 - cover[..., None] ** 0.8) + cloud_rgb * cover[..., None] ** 0.8
    img = S.to_image(rgb).resize((W, H), Image.LANCZOS)
    return caption(img)


if __name__ == "__main__":
    render().save(sys.argv[1], "JPEG", quality=88, progressive=False, optimize=False)
