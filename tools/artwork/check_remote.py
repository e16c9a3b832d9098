# Checks the remote photograph against the click zones and draws them over it for a visual check.
import sys
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw

import heightfield as hf
import remote_layout as lay

MIN_FILL = 0.62      # share of a click zone the key face must cover
MAX_SPILL = 0.04     # share of the key face allowed outside its zone
GAP_LUMINANCE = 40   # the slit round a key is darker than this, the key and the body are not
EDGE_SLACK = 12      # pixels the visible key edge may sit from its zone's edge


def key_masks():
    xs, ys = hf.grid(lay.WIDTH, lay.HEIGHT, 1)
    return {key.name: key.sd(xs, ys) < 0 for key in lay.keys()}


def zone_mask(rect):
    mask = np.zeros((lay.HEIGHT, lay.WIDTH), dtype=bool)
    l, t, r, b = rect
    mask[t:b, l:r] = True
    return mask


def problems(masks):
    found = []
    zones = {name: zone_mask(rect) for name, rect in lay.KEY_RECTS.items()}
    for name, zone in zones.items():
        face = masks[name]
        fill = (face & zone).sum() / zone.sum()
        spill = (face & ~zone).sum() / face.sum()
        print(f"{name:7s} fills {fill:5.1%} of its zone, {spill:4.1%} of it lies outside")
        if fill < MIN_FILL or spill > MAX_SPILL:
            found.append(f"{name} does not sit in its zone")
    for name, face in masks.items():
        if name in zones:
            continue
        for zone_name, zone in zones.items():
            if (face & zone).any():
                found.append(f"{name} overlaps the {zone_name} zone")
    if len(masks) != 20:
        found.append(f"{len(masks)} keys instead of 20")
    return found


def luminance(rgb):
    return (299 * rgb[..., 0] + 587 * rgb[..., 1] + 114 * rgb[..., 2]) // 1000


def first_dark(lum, x, y, dx, dy):
    while 0 <= x < lum.shape[1] and 0 <= y < lum.shape[0]:
        if lum[y, x] < GAP_LUMINANCE:
            return x, y
        x, y = x + dx, y + dy
    return -1, -1


def edge_problems(picture):
    """From each zone's centre the first dark gap, in all four directions, is the zone's edge."""
    lum = luminance(np.asarray(Image.open(picture).convert("RGB"), dtype=np.int32))
    found = []
    for name, (l, t, r, b) in lay.KEY_RECTS.items():
        cx, cy = (l + r) // 2, (t + b) // 2
        if lum[cy, cx] < GAP_LUMINANCE:
            found.append(f"{name}: zone centre is not on the key face")
            continue
        edges = (first_dark(lum, cx, cy, -1, 0)[0] - l, first_dark(lum, cx, cy, 1, 0)[0] - r,
                 first_dark(lum, cx, cy, 0, -1)[1] - t, first_dark(lum, cx, cy, 0, 1)[1] - b)
        print(f"{name:7s} visible edges off the zone by left/right/top/bottom {edges}")
        if max(abs(e) for e in edges) > EDGE_SLACK:
            found.append(f"{name}: visible key edge strays from its zone")
    return found


def overlay(picture, out_path):
    img = Image.open(picture).convert("RGB")
    if img.size != (lay.WIDTH, lay.HEIGHT):
        raise SystemExit(f"{picture} is {img.size}, expected {(lay.WIDTH, lay.HEIGHT)}")
    draw = ImageDraw.Draw(img)
    for name, (l, t, r, b) in lay.KEY_RECTS.items():
        draw.rectangle((l, t, r - 1, b - 1), outline=(0, 255, 0))
        draw.text((l + 2, t + 1), name, fill=(0, 255, 0))
    img.save(out_path)


if __name__ == "__main__":
    root = Path(__file__).resolve().parents[2]
    picture = Path(sys.argv[1]) if len(sys.argv) > 1 else root / "assets" / "remote.jpg"
    overlay(picture, "/tmp/remote-zones.png")
    print("zones drawn into /tmp/remote-zones.png")
    issues = problems(key_masks()) + edge_problems(picture)
    for issue in issues:
        print("PROBLEM:", issue)
    sys.exit(1 if issues else 0)
