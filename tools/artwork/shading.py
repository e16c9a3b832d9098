# Height-field rendering helpers: signed distances, blurs and lighting for the studio pictures.
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw, ImageFont

FONT_DIR = Path(__file__).resolve().parents[2] / "assets" / "fonts"


def grid(width, height):
    """Pixel-centre coordinates, x and y, each of shape (height, width)."""
    ys, xs = np.mgrid[0:height, 0:width].astype(np.float64)
    return xs + 0.5, ys + 0.5


def sd_round_rect(xs, ys, left, top, right, bottom, radius):
    """Signed distance to a rectangle with rounded corners, negative inside."""
    cx, cy = (left + right) / 2, (top + bottom) / 2
    hx, hy = (right - left) / 2 - radius, (bottom - top) / 2 - radius
    qx, qy = np.abs(xs - cx) - hx, np.abs(ys - cy) - hy
    outside = np.hypot(np.maximum(qx, 0), np.maximum(qy, 0))
    return outside + np.minimum(np.maximum(qx, qy), 0) - radius


def sd_circle(xs, ys, cx, cy, r):
    return np.hypot(xs - cx, ys - cy) - r


def sd_ellipse(xs, ys, cx, cy, rx, ry):
    """Approximate signed distance to an ellipse, good enough near its edge."""
    k = np.hypot((xs - cx) / rx, (ys - cy) / ry)
    return (k - 1) * min(rx, ry)


def sd_ring_sector(xs, ys, cx, cy, r_in, r_out, axis_deg, half_deg, rounding):
    """Part of an annulus around `axis_deg` (0 = right, 90 = up), corners rounded."""
    dx, dy = xs - cx, cy - ys
    r = np.hypot(dx, dy)
    ring = np.maximum(r - (r_out - rounding), (r_in + rounding) - r)
    ang = (np.degrees(np.arctan2(dy, dx)) - axis_deg + 180) % 360 - 180
    wedge = r * np.sin(np.radians(np.clip(np.abs(ang) - half_deg, -90, 90))) + rounding
    # Rounded intersection: exact outside the corner, so the corners come out round.
    outside = np.hypot(np.maximum(ring, 0), np.maximum(wedge, 0))
    return outside + np.minimum(np.maximum(ring, wedge), 0) - rounding


def coverage(sd, softness=0.7):
    """Anti-aliased inside fraction from a signed distance."""
    return np.clip(0.5 - sd / (2 * softness), 0, 1)


def dome(sd, depth, height):
    """Rounded profile: rises over `depth` pixels from the edge to `height`."""
    t = np.clip(-sd / depth, 0, 1)
    return height * np.sqrt(1 - (1 - t) ** 2)


def blur(a, sigma):
    """Separable Gaussian blur with edge padding."""
    if sigma <= 0:
        return a
    r = max(1, int(np.ceil(3 * sigma)))
    taps = np.exp(-0.5 * (np.arange(-r, r + 1) / sigma) ** 2)
    taps /= taps.sum()
    for axis in (0, 1):
        pad = [(0, 0)] * a.ndim
        pad[axis] = (r, r)
        p = np.pad(a, pad, mode="edge")
        n = a.shape[axis]
        a = sum(w * np.take(p, np.arange(i, i + n), axis=axis) for i, w in enumerate(taps))
    return a


def lighting(height, light=(-0.45, -0.6, 0.66), shininess=24):
    """Diffuse and specular terms of a height field lit from the upper left."""
    gy, gx = np.gradient(height)
    n = np.stack([-gx, -gy, np.ones_like(height)], axis=-1)
    n /= np.linalg.norm(n, axis=-1, keepdims=True)
    l = np.array(light) / np.linalg.norm(light)
    h = l + np.array([0, 0, 1.0])
    h /= np.linalg.norm(h)
    diffuse = np.clip(n @ l, 0, 1)
    specular = np.clip(n @ h, 0, 1) ** shininess
    return diffuse, specular


def font(size, bold=True):
    name = "LiberationSans-Bold.ttf" if bold else "LiberationSans-Regular.ttf"
    return ImageFont.truetype(str(FONT_DIR / name), size)


def text_mask(width, height, items, scale=4):
    """Coverage of centred text items (x, y, text, size), drawn supersampled."""
    img = Image.new("L", (width * scale, height * scale), 0)
    draw = ImageDraw.Draw(img)
    for x, y, text, size in items:
        draw.text((x * scale, y * scale), text, fill=255, font=font(size * scale), anchor="mm")
    img = img.resize((width, height), Image.LANCZOS)
    return np.asarray(img, dtype=np.float64) / 255


def polygon_mask(width, height, polygons, scale=4):
    """Coverage of filled polygons given as lists of (x, y) points."""
    img = Image.new("L", (width * scale, height * scale), 0)
    draw = ImageDraw.Draw(img)
    for points in polygons:
        draw.polygon([(x * scale, y * scale) for x, y in points], fill=255)
    img = img.resize((width, height), Image.LANCZOS)
    return np.asarray(img, dtype=np.float64) / 255


def mix(base, colour, alpha):
    """Paints `colour` over the RGB array `base` with coverage `alpha`."""
    a = alpha[..., None]
    return base * (1 - a) + np.asarray(colour, dtype=np.float64) * a


def to_image(rgb):
    return Image.fromarray(np.clip(np.round(rgb), 0, 255).astype(np.uint8), "RGB")
