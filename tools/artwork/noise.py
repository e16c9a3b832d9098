# Smooth fractal noise fields from seeded random grids, for textures and clouds.
import numpy as np
from PIL import Image


def value_noise(rng, width, height, cells):
    """Smooth noise of roughly unit spread with `cells` features across the width."""
    cells_x = max(2, int(cells))
    cells_y = max(2, int(round(cells * height / width)))
    small = rng.standard_normal((cells_y + 3, cells_x + 3)).astype(np.float32)
    # Cropping one cell off each side keeps the bicubic edge effects out of the picture.
    box = (1.0, 1.0, cells_x + 2.0, cells_y + 2.0)
    img = Image.fromarray(small, mode="F").resize((width, height), Image.BICUBIC, box=box)
    return np.asarray(img, dtype=np.float32)


def fractal_noise(rng, width, height, cells, octaves, persistence=0.5):
    """Sum of value noise octaves, each twice as fine and `persistence` as strong."""
    total = np.zeros((height, width), dtype=np.float32)
    amplitude, norm = 1.0, 0.0
    for i in range(octaves):
        total += amplitude * value_noise(rng, width, height, cells * 2 ** i)
        norm += amplitude
        amplitude *= persistence
    return total / norm
