# Renders the remote-control photograph: 612 x 1440, keys placed under the window's key zones.
import sys

import numpy as np

import shading as S

W, H = 612, 1440
RING = (294.5, 434.5)          # centre of the arrow ring
RING_IN, RING_OUT = 80, 159

# Key faces, in photograph pixels. The eight reacting keys fill the key-zone
# rectangles (POWER 63,130-159,207; UP 203,276-381,357; ...).
KEY_DEPTH, KEY_RISE = 9.0, 10.0
GAP, SINK = 3.0, 3.0
DARK_KEY = (74, 76, 82)
SILVER_KEY = (156, 158, 164)
RED_KEY = (168, 26, 28)
PRINT = (236, 236, 232)
LABEL = (196, 198, 200)


def key_faces(xs, ys):
    """Signed distance and colour of every key on the remote."""
    cx, cy = RING
    keys = [
        (S.sd_ellipse(xs, ys, 111, 168.5, 47, 38), RED_KEY),                     # POWER
        (S.sd_circle(xs, ys, 501, 168.5, 33), DARK_KEY),                        # MUTE
        (S.sd_circle(xs, ys, 112, 284, 29), DARK_KEY),                          # HOME
        (S.sd_circle(xs, ys, 478, 284, 29), DARK_KEY),                          # MENU
        (S.sd_ring_sector(xs, ys, cx, cy, RING_IN, RING_OUT, 90, 33, 12), DARK_KEY),   # UP
        (S.sd_ring_sector(xs, ys, cx, cy, RING_IN, RING_OUT, 270, 33, 12), DARK_KEY),  # DOWN
        (S.sd_ring_sector(xs, ys, cx, cy, RING_IN, RING_OUT, 180, 30, 12), DARK_KEY),  # LEFT
        (S.sd_ring_sector(xs, ys, cx, cy, RING_IN, RING_OUT, 0, 30, 12), DARK_KEY),    # RIGHT
        (S.sd_circle(xs, ys, 296.5, 432, 56), SILVER_KEY),                      # ENTER
        (S.sd_circle(xs, ys, 111, 619, 40), DARK_KEY),                          # RETURN
        (S.sd_circle(xs, ys, 482, 616.5, 40), DARK_KEY),                        # STOP
    ]
    for row in range(3):
        for col in range(3):
            x, y = 160 + 146 * col, 800 + 115 * row
            keys.append((S.sd_round_rect(xs, ys, x - 54, y - 31, x + 54, y + 31, 26), DARK_KEY))
    return keys


def triangle(cx, cy, size, direction):
    """An arrowhead pointing 'up', 'down', 'left' or 'right'."""
    h, w = size * 0.87, size / 2
    pts = {"up": [(0, -h / 2), (w, h / 2), (-w, h / 2)],
           "down": [(0, h / 2), (w, -h / 2), (-w, -h / 2)],
           "left": [(-h / 2, 0), (h / 2, -w), (h / 2, w)],
           "right": [(h / 2, 0), (-h / 2, -w), (-h / 2, w)]}[direction]
    return [(cx + x, cy + y) for x, y in pts]


def rect(l, t, r, b):
    return [(l, t), (r, t), (r, b), (l, b)]


def symbol_polygons():
    """Printed symbols on the key faces that are shapes rather than words."""
    cx, cy = RING
    polys = [
        triangle(cx, 316, 26, "up"), triangle(cx, 553, 26, "down"),
        triangle(174, cy, 26, "left"), triangle(415, cy, 26, "right"),
        rect(470, 604.5, 494, 628.5),                                            # STOP square
        # RETURN: a hooked arrow, bar down then back to the left.
        rect(118, 603, 124, 627), rect(100, 621, 124, 627), triangle(97, 624, 16, "left"),
        # MUTE: a speaker.
        [(486, 162), (493, 162), (503, 153), (503, 184), (493, 175), (486, 175)],
        # HOME: a house.
        [(112, 269), (128, 284), (123, 284), (123, 298), (101, 298), (101, 284), (96, 284)],
        # MENU: three bars.
        rect(465, 273, 491, 277), rect(465, 282, 491, 286), rect(465, 291, 491, 295),
    ]
    for row, (left, mid, right) in enumerate([("prev", "play", "next"), ("rew", None, "fwd")]):
        y = 800 + 115 * row
        for x, kind in ((160, left), (306, mid), (452, right)):
            if kind == "prev":
                polys += [rect(x - 18, y - 10, x - 15, y + 10), triangle(x - 6, y, 20, "left"),
                          triangle(x + 10, y, 20, "left")]
            elif kind == "next":
                polys += [triangle(x - 10, y, 20, "right"), triangle(x + 6, y, 20, "right"),
                          rect(x + 15, y - 10, x + 18, y + 10)]
            elif kind == "play":
                polys += [triangle(x - 8, y, 22, "right"), rect(x + 6, y - 10, x + 10, y + 10),
                          rect(x + 14, y - 10, x + 18, y + 10)]
            elif kind == "rew":
                polys += [triangle(x - 8, y, 20, "left"), triangle(x + 8, y, 20, "left")]
            elif kind == "fwd":
                polys += [triangle(x - 8, y, 20, "right"), triangle(x + 8, y, 20, "right")]
    return polys


def standby_mark(xs, ys):
    """The standby symbol on POWER: an open ring with a bar through its gap."""
    r = np.hypot(xs - 111, ys - 170)
    ring = S.coverage(np.abs(r - 13) - 2.6)
    ang = np.degrees(np.arctan2(xs - 111, -(ys - 170)))
    ring *= np.clip((np.abs(ang) - 38) / 2, 0, 1)
    bar = S.coverage(S.sd_round_rect(xs, ys, 108.4, 151, 113.6, 170, 2.6))
    return np.maximum(ring, bar)


def key_prints(xs, ys):
    words = S.text_mask(W, H, [(296.5, 433, "OK", 27), (306, 915, "INFO", 17),
                               (160, 1030, "AUDIO", 16), (306, 1030, "SUBT", 16),
                               (452, 1030, "REPEAT", 15)])
    shapes = S.polygon_mask(W, H, symbol_polygons())
    mute_cross = S.polygon_mask(W, H, [[(507, 161), (510, 158), (521, 176), (518, 179)],
                                       [(518, 158), (521, 161), (510, 179), (507, 176)]])
    return np.maximum.reduce([words, shapes, mute_cross, standby_mark(xs, ys)])


def body_labels():
    return S.text_mask(W, H, [
        (111, 690, "RETURN", 16), (482, 690, "STOP", 16),
        (112, 330, "HOME", 13), (478, 330, "MENU", 13), (501, 219, "MUTE", 13),
        (294.5, 261, "VOL +", 13), (294.5, 609, "VOL \u2013", 13),
    ])


def logo():
    word = S.text_mask(W, H, [(306, 1300, "aurelle", 46)])
    tag = S.text_mask(W, H, [(306, 1336, "MEDIA  LINK", 12)])
    return word, tag


def render(seed=7):
    rng = np.random.default_rng(seed)
    xs, ys = S.grid(W, H)

    # Backdrop: a warm grey card, lit from the upper left, with the remote's shadow.
    sd_body = S.sd_round_rect(xs, ys, 36, 38, 578, 1402, 96)
    sd_shadow = S.sd_round_rect(xs, ys, 46, 54, 590, 1420, 96)
    shadow = S.blur(S.coverage(sd_shadow), 14)
    light_fall = 1.05 - 0.18 * (xs / W * 0.4 + ys / H * 0.6)
    card = np.array([176, 171, 162]) * light_fall[..., None] * (1 - 0.5 * shadow)[..., None]
    card += S.blur(rng.normal(0, 6, (H, W)), 1.2)[..., None]

    # Height: a domed body, every key sunk in its hole and rising out of it.
    body_cov = S.coverage(sd_body)
    height = S.dome(sd_body, 30, 26) * body_cov
    albedo = np.broadcast_to(np.array([60, 62, 67], dtype=np.float64), (H, W, 3)).copy()
    # The infra-red window: a dark glossy strip along the top edge.
    cap = body_cov * S.coverage(ys - 62)
    albedo = S.mix(albedo, (34, 34, 38), cap)
    gloss = 0.25 + 0.5 * cap
    key_cov = np.zeros((H, W))
    for sd, colour in key_faces(xs, ys):
        cov = S.coverage(sd)
        height += -SINK * S.coverage(sd - GAP) + S.dome(sd, KEY_DEPTH, KEY_RISE) * cov
        albedo = S.mix(albedo, (22, 22, 24), S.coverage(sd - GAP) * (1 - cov))
        albedo = S.mix(albedo, colour, cov)
        key_cov = np.maximum(key_cov, cov)
    gloss = gloss + 0.2 * key_cov

    albedo = S.mix(albedo, PRINT, key_prints(xs, ys) * key_cov)
    albedo = S.mix(albedo, LABEL, body_labels() * (1 - key_cov))
    word, tag = logo()
    albedo = S.mix(albedo, (178, 180, 186), word)
    albedo = S.mix(albedo, (150, 152, 156), tag)
    # Matte plastic grain.
    albedo *= (1 + S.blur(rng.normal(0, 0.05, (H, W)), 0.8))[..., None]

    height = S.blur(height, 0.8)
    diffuse, specular = S.lighting(height)
    occlusion = np.clip(1 - 0.06 * np.maximum(S.blur(height, 6) - height, 0), 0.55, 1)
    key_shadow = S.blur(np.roll(key_cov, (6, 4), axis=(0, 1)), 4) * (1 - key_cov)
    shade = (0.42 + 0.9 * diffuse) * occlusion * (1 - 0.35 * key_shadow)
    remote = albedo * shade[..., None] + (255 * 0.55 * gloss * specular)[..., None]

    rgb = card * (1 - body_cov[..., None]) + remote * body_cov[..., None]
    # Camera: slight softness, vignetting and sensor noise.
    rgb = np.stack([S.blur(rgb[..., c], 0.6) for c in range(3)], axis=-1)
    vignette = 1 - 0.12 * (((xs - W / 2) / W) ** 2 + ((ys - H / 2) / H) ** 2) * 4
    rgb = rgb * vignette[..., None] + rng.normal(0, 2.2, (H, W, 3))
    return S.to_image(rgb)


if __name__ == "__main__":
    render().save(sys.argv[1], "JPEG", quality=90, progressive=False, optimize=False)
