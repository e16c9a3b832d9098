# The Blue Marble world map: orthographic projection, bilinear sampling and telling sea from land.
import numpy as np
from PIL import Image

EARTH = "/usr/share/xplanet/images/earth.jpg"


class Orthographic:
    """Picture of the globe seen from far above (lon0, lat0); `half_width` in earth radii."""

    def __init__(self, width, height, lon0, lat0, half_width):
        self.width, self.height = width, height
        self.lon0, self.lat0 = np.radians(lon0), np.radians(lat0)
        self.scale = half_width / (width / 2)

    def inverse(self, px, py):
        """Longitude and latitude in degrees of picture points (px, py)."""
        x = (px - self.width / 2) * self.scale
        y = (self.height / 2 - py) * self.scale
        rho = np.maximum(np.hypot(x, y), 1e-9)
        c = np.arcsin(np.clip(rho, 0, 1))
        lat = np.arcsin(np.cos(c) * np.sin(self.lat0) + y * np.sin(c) * np.cos(self.lat0) / rho)
        lon = self.lon0 + np.arctan2(x * np.sin(c),
                                     rho * np.cos(c) * np.cos(self.lat0) - y * np.sin(c) * np.sin(self.lat0))
        return np.degrees(lon), np.degrees(lat)

    def forward(self, lon, lat):
        """Picture position of geographic points given in degrees."""
        lon, lat = np.radians(lon), np.radians(lat)
        x = np.cos(lat) * np.sin(lon - self.lon0)
        y = np.cos(self.lat0) * np.sin(lat) - np.sin(self.lat0) * np.cos(lat) * np.cos(lon - self.lon0)
        return self.width / 2 + x / self.scale, self.height / 2 - y / self.scale


def bilinear(data, fx, fy):
    """Samples a (rows, cols[, channels]) array at fractional column fx and row fy."""
    rows, cols = data.shape[:2]
    fx = np.clip(fx - 0.5, 0, cols - 1.001)
    fy = np.clip(fy - 0.5, 0, rows - 1.001)
    x0, y0 = fx.astype(int), fy.astype(int)
    tx, ty = fx - x0, fy - y0
    if data.ndim == 3:
        tx, ty = tx[..., None], ty[..., None]
    top = data[y0, x0] * (1 - tx) + data[y0, x0 + 1] * tx
    bottom = data[y0 + 1, x0] * (1 - tx) + data[y0 + 1, x0 + 1] * tx
    return top * (1 - ty) + bottom * ty


def load_earth():
    return np.asarray(Image.open(EARTH).convert("RGB"), dtype=np.float32) / 255.0


def sample_map(earth, lon, lat):
    """Values of an equirectangular world map at the given longitudes and latitudes."""
    rows, cols = earth.shape[:2]
    return bilinear(earth, (lon + 180.0) / 360.0 * cols, (90.0 - lat) / 180.0 * rows)


def water_mask(colour):
    """1 where a Blue Marble colour is sea (deep navy or shallow cyan), 0 on land and ice."""
    r, g, b = colour[..., 0], colour[..., 1], colour[..., 2]
    return ((b > r + 0.08) & (g < b + 0.04)).astype(np.float32)
