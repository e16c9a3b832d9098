# Land-or-water grids from GMT's GSHHG shorelines (Debian packages gmt and gmt-gshhg-high).
import subprocess
import tempfile
from pathlib import Path

import numpy as np


def land_mask(region, step, resolution="i"):
    """1 for land, 0 for water, on a lon/lat grid over region = (west, east, south, north).

    Rows run north to south, columns west to east, `step` degrees apart;
    lakes count as land so the ground does not come out speckled.
    """
    west, east, south, north = region
    # GMT leaves a history file where it runs, so it runs in the scratch folder.
    with tempfile.TemporaryDirectory() as tmp:
        grid = Path(tmp) / "land.nc"
        subprocess.run(["gmt", "grdlandmask", f"-R{west}/{east}/{south}/{north}", f"-I{step}", "-r",
                        f"-D{resolution}", "-N0/1/1/1/1", f"-G{grid}"], check=True, cwd=tmp)
        raw = subprocess.run(["gmt", "grd2xyz", str(grid), "-ZTLc"], check=True, cwd=tmp,
                             capture_output=True).stdout
    rows, cols = round((north - south) / step), round((east - west) / step)
    return np.frombuffer(raw, dtype=np.int8).reshape(rows, cols).astype(np.float64)


def sample(grid, region, step, lon, lat):
    """Nearest grid value at each longitude and latitude."""
    west, _, _, north = region
    col = np.clip(((lon - west) / step).astype(int), 0, grid.shape[1] - 1)
    row = np.clip(((north - lat) / step).astype(int), 0, grid.shape[0] - 1)
    return grid[row, col]


def orthographic_inverse(x, y, lon0, lat0):
    """Longitude and latitude seen at (x, y) in earth radii on a globe centred on lon0, lat0."""
    rho = np.hypot(x, y)
    c = np.arcsin(np.clip(rho, 0, 1))
    phi0 = np.radians(lat0)
    safe = np.where(rho > 0, rho, 1)
    lat = np.arcsin(np.cos(c) * np.sin(phi0) + y * np.sin(c) * np.cos(phi0) / safe)
    lon = np.radians(lon0) + np.arctan2(x * np.sin(c), rho * np.cos(c) * np.cos(phi0) - y * np.sin(c) * np.sin(phi0))
    return np.degrees(lon), np.degrees(lat)
