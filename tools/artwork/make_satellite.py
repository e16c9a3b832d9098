# Renders the weather page's satellite picture of western Europe into assets/satellite.jpg.
import sys
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw, ImageFont

import globe
import heightfield as hf
from noise import fractal_noise

W, H = 290, 229
S = 3                       # samples per picture pixel while rendering, each way
SEED = 18042012
VIEW = dict(lon0=-3.0, lat0=46.5, half_width=0.37)
LOW = (-17.0, 54.5)         # centre of the Atlantic depression the clouds spin round
# Cold front trailing from the depression towards the Azores, and the warm front ahead of it.
COLD_FRONT = [(-13.0, 58.5), (-9.5, 54.0), (-9.0, 49.5), (-12.0, 44.5), (-17.5, 39.0), (-24.0, 34.0), (-30.0, 31.0)]
WARM_FRONT = [(-13.0, 58.5), (-7.0, 57.5), (-1.0, 55.5), (4.0, 52.5)]
FONT = "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"


def distance_to_path(px, py, points):
    """Distance in picture pixels from each sample to a polyline."""
    best = np.full(px.shape, np.inf, dtype=np.float32)
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        dx, dy = bx - ax, by - ay
        t = np.clip(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0, 1)
        best = np.minimum(best, np.hypot(px - ax - t * dx, py - ay - t * dy))
    return best


def cloud_density(px, py, proj, lon, lat, rng):
    """Cloud thickness at picture points (px, py); above about 0.22 it shows as cloud."""
    h, w = px.shape
    base = fractal_noise(rng, w, h, 4, 6, 0.6)
    fine = fractal_noise(rng, w, h, 20, 4, 0.65)
    # Comma cloud wound round the depression: noise sampled in coordinates that turn with radius.
    lx, ly = proj.forward(*LOW)
    dx, dy = px - lx, py - ly
    r = np.hypot(dx, dy) + 1e-3
    theta = np.arctan2(dy, dx)
    wound = theta + 2.3 * np.log(1.0 + r / 22.0)
    arms = (0.5 + 0.5 * np.cos(wound)) ** 2.2
    big = fractal_noise(rng, 2 * w, 2 * h, 10, 5, 0.6)
    turn = wound - theta
    spun = globe.bilinear(big, w + (np.cos(turn) * dx - np.sin(turn) * dy) * S,
                          h + (np.sin(turn) * dx + np.cos(turn) * dy) * S)
    swirl = np.exp(-(r / 80.0) ** 2) * (0.15 + 1.25 * arms) * (0.8 + 0.8 * spun)

    def band(path, width, strength):
        fx, fy = proj.forward(*np.array(path).T)
        d = distance_to_path(px, py, list(zip(fx, fy)))
        core = np.exp(-(d / (width * (1.0 + 0.6 * base))) ** 2) * (0.75 + 0.6 * fine + 0.3 * base)
        fringe = np.exp(-(d / (2.5 * width)) ** 2) * np.clip(fine * 1.5 + 0.2, 0, 1)
        return strength * np.maximum(core, 0.7 * fringe)

    front = np.maximum(band(COLD_FRONT, 11.0, 1.1), band(WARM_FRONT, 16.0, 0.8))
    # Showers in the cold air behind the front and a few fair-weather patches elsewhere.
    behind = np.clip((-16.0 + (lat - 45) * 0.6 - lon) * 0.08, 0, 1) * np.clip((lat - 36) / 4, 0, 1)
    showers = behind * np.clip(fine * 1.3 + base * 0.5 + 0.05, 0, 1) * 0.75
    patches = np.clip(base * 1.2 + fine * 0.5 - 0.55, 0, 1)
    # High pressure keeps Iberia and the western Mediterranean mostly clear.
    clear = np.exp(-(((lon + 1.0) / 11.0) ** 2 + ((lat - 39.0) / 7.0) ** 2))
    return np.maximum.reduce([swirl, front, showers, patches]) * (1 - 0.9 * clear)


def caption(img):
    draw = ImageDraw.Draw(img, "RGBA")
    font = ImageFont.truetype(FONT, 10)
    draw.rectangle((0, 0, W, 13), fill=(0, 0, 0, 120))
    draw.rectangle((0, H - 14, W, H), fill=(0, 0, 0, 120))
    draw.text((4, 7), "MeteoVista  IR/VIS composite", font=font, fill=(255, 255, 255), anchor="lm")
    draw.text((W - 4, 7), "18-04-2012", font=font, fill=(255, 255, 255), anchor="rm")
    draw.text((4, H - 7), "METEOSAT  ch 1+9", font=font, fill=(255, 255, 255), anchor="lm")
    draw.text((W - 4, H - 7), "18.04. 12:00 UTC", font=font, fill=(255, 214, 40), anchor="rm")


def render(out_path):
    rng = np.random.default_rng(SEED)
    proj = globe.Orthographic(W, H, **VIEW)
    xs, ys = hf.grid(W, H, S)
    lon, lat = proj.inverse(xs, ys)
    surface = globe.sample_map(globe.load_earth(), lon, lat)
    water = globe.water_mask(surface)
    # Satellite-style stretch: darker seas, livelier land.
    surface = np.clip((surface - 0.02) * 1.15, 0, 1) ** 0.92

    density = cloud_density(xs, ys, proj, lon, lat, rng)
    alpha = np.clip((density - 0.22) / 0.5, 0, 1) ** 0.9
    shade = 0.78 + 0.22 * np.clip(density, 0, 1.1) + 0.06 * fractal_noise(rng, xs.shape[1], xs.shape[0], 40, 2)
    cloud = np.clip(shade, 0, 1)[..., None] * np.array([0.97, 0.98, 1.0], dtype=np.float32)
    shadow = hf.shift(alpha, 2 * S, 2 * S)
    surface *= (1 - 0.35 * shadow)[..., None]
    picture = surface * (1 - alpha[..., None]) + cloud * alpha[..., None]

    graticule = ((np.abs(lon / 10 - np.round(lon / 10)) < 0.012) | (np.abs(lat / 10 - np.round(lat / 10)) < 0.012))
    picture += (0.75 - picture) * (0.15 * graticule)[..., None]

    pixels = hf.downsample(np.clip(picture, 0, 1), S)
    # Coastlines one pixel wide, as the weather service overlays them.
    sea = hf.downsample(water, S) > 0.5
    coast = (sea != hf.shift(sea, 1, 0)) | (sea != hf.shift(sea, 0, 1))
    pixels += (np.array([1.0, 0.86, 0.3]) - pixels) * (0.45 * coast)[..., None]
    img = Image.fromarray((pixels * 255 + 0.5).astype(np.uint8), "RGB")
    caption(img)
    img.save(out_path, "JPEG", quality=88, progressive=False, optimize=True)


if __name__ == "__main__":
    render(Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2] / "assets" / "satellite.jpg")
