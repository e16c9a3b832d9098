# Renders the studio photograph of the infra-red remote control into assets/remote.jpg.
import sys
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw

import heightfield as hf
import remote_layout as lay
from noise import fractal_noise
from remote_symbols import Pen, draw_symbol, triangle

S = 2            # render samples per picture pixel, each way
K = 4            # paint mask samples per picture pixel, each way
SEED = 20120418
W, H = lay.WIDTH, lay.HEIGHT

# sRGB albedo, specular strength, shininess
MATERIALS = {
    "body": ((0.20, 0.205, 0.22), 0.16, 14),
    "rubber": ((0.27, 0.275, 0.29), 0.10, 9),
    "grey": ((0.68, 0.69, 0.71), 0.30, 24),
    "red": ((0.62, 0.05, 0.04), 0.22, 20),
}
BACKGROUND = (0.70, 0.69, 0.665)
KEY_PAINT = (0.93, 0.93, 0.91)
DARK_PAINT = (0.19, 0.19, 0.20)
BODY_PAINT = (0.82, 0.82, 0.80)
LOGO = (0.74, 0.75, 0.77)
LIGHT = np.array([-420.0, -650.0, 2300.0], dtype=np.float32)
CAMERA = np.array([W / 2, H / 2, 3200.0], dtype=np.float32)


def paint_masks(keys):
    """Masks (key symbols, dark symbols, body labels, logo) at render resolution."""
    layers = [Image.new("L", (W * K, H * K)) for _ in range(4)]
    pens = [Pen(ImageDraw.Draw(img), K) for img in layers]
    light, dark, label, logo = pens
    for key in keys:
        cx, cy = key.centre
        if key.name == "up":
            triangle(light, cx, cy - 10, 17, 90)
            light.text(cx, cy + 16, "VOL+", 19, 0.6)
        elif key.name == "down":
            triangle(light, cx, cy + 10, 17, 270)
            light.text(cx, cy - 16, "VOL\u2013", 19, 0.6)
        else:
            draw_symbol(dark if key.material == "grey" else light, key.symbol, cx, cy)
        if key.label:
            label.text(*key.label_at, key.label, 22, 1.0)
    logo.text(lay.RING_X, 1262, "NORVALE", 48, 7)
    label.text(lay.RING_X, 1306, "MEDIA REMOTE  MR-7", 17, 2.5)
    return [np.asarray(img.reduce(K // S), dtype=np.float32) / 255.0 for img in layers]


def body_field(xs, ys):
    b = lay.BODY
    cx, cy = (b["left"] + b["right"]) / 2, (b["top"] + b["bottom"]) / 2
    sd = hf.sd_round_box(xs, ys, cx, cy, (b["right"] - b["left"]) / 2, (b["bottom"] - b["top"]) / 2,
                         b["radius"])
    depth = -sd
    height = 28 * hf.cap_profile(depth, 24) + 7 * hf.cap_profile(depth, 150)
    # Parting line between the two shell halves, running round the rounded edge.
    height -= 0.9 * np.exp(-((depth - 5.0) / 0.9) ** 2)
    return sd, height


def build_scene(xs, ys, keys, masks):
    """Height map, albedo, specular maps and key coverage of the whole picture."""
    key_paint, dark_paint, label_paint, logo_paint = masks
    body_sd, height = body_field(xs, ys)
    body = hf.coverage(body_sd, S)
    albedo = np.empty(xs.shape + (3,), dtype=np.float32)
    albedo[:] = BACKGROUND
    rng = np.random.default_rng(SEED)
    mottle = fractal_noise(rng, xs.shape[1], xs.shape[0], 6, 5)
    albedo *= (1.0 + 0.025 * mottle)[..., None]
    gloss = np.zeros(xs.shape, dtype=np.float32)
    shine = np.full(xs.shape, 8.0, dtype=np.float32)
    _set(albedo, gloss, shine, body, "body")
    height += 0.8 * logo_paint * body
    keys_cov = np.zeros(xs.shape, dtype=np.float32)
    slit = np.zeros(xs.shape, dtype=np.float32)
    for key in keys:
        sd = key.sd(xs, ys)
        hole = np.clip((3.0 - sd) / 1.2, 0.0, 1.0)
        floor = height - 6.0
        height = height * (1 - hole) + floor * hole
        top = floor + 7.0 + 7.0 * hf.cap_profile(-sd, 7.0) + 3.0 * hf.cap_profile(-sd, 34.0)
        height = np.where(sd < 0, np.maximum(height, top), height)
        cov = hf.coverage(sd, S)
        keys_cov = np.maximum(keys_cov, cov)
        # The narrow gap between key and body is too deep for light to reach its floor.
        slit = np.maximum(slit, np.clip((2.5 - sd) * S, 0, 1) * np.clip(sd * S + 0.5, 0, 1))
        _set(albedo, gloss, shine, cov, key.material)
    on_body = body * (1 - keys_cov)
    _mix(albedo, key_paint * keys_cov, KEY_PAINT)
    _mix(albedo, dark_paint * keys_cov, DARK_PAINT)
    _mix(albedo, label_paint * on_body, BODY_PAINT)
    _mix(albedo, logo_paint * on_body, LOGO)
    gloss += 0.5 * logo_paint * on_body
    # Soft-touch grain of the moulded plastic, and a little dust that no photo shoot escapes.
    height += 0.05 * fractal_noise(rng, xs.shape[1], xs.shape[0], 300, 2) * body
    sprinkle_dust(albedo, body, rng)
    return height, albedo, gloss, shine, body, keys_cov, slit


def sprinkle_dust(albedo, body, rng, count=45):
    h, w = body.shape
    for _ in range(count):
        x, y = rng.uniform(0, w), rng.uniform(0, h)
        if body[int(y), int(x)] < 1:
            continue
        r = rng.uniform(0.4, 1.1) * S
        alpha = rng.uniform(0.25, 0.6)
        x0, y0 = int(x - r - 2), int(y - r - 2)
        ys, xs = np.mgrid[y0:y0 + int(2 * r) + 5, x0:x0 + int(2 * r) + 5]
        cover = np.clip(r + 0.5 - np.hypot(xs + 0.5 - x, ys + 0.5 - y), 0, 1) * alpha
        _mix(albedo[y0:y0 + cover.shape[0], x0:x0 + cover.shape[1]], cover, (0.62, 0.61, 0.59))


def _set(albedo, gloss, shine, weight, material):
    colour, strength, shininess = MATERIALS[material]
    _mix(albedo, weight, colour)
    gloss += (strength - gloss) * weight
    shine += (shininess - shine) * weight


def _mix(albedo, weight, colour):
    albedo += (np.asarray(colour, dtype=np.float32) - albedo) * weight[..., None]


def light_scene(xs, ys, height, albedo, gloss, shine, body, keys_cov, slit):
    n = hf.normals(height, 1.0 / S)
    p = np.stack([xs, ys, height], axis=-1)
    to_light = LIGHT - p
    to_light /= np.linalg.norm(to_light, axis=-1, keepdims=True)
    to_eye = CAMERA - p
    to_eye /= np.linalg.norm(to_eye, axis=-1, keepdims=True)
    half = to_light + to_eye
    half /= np.linalg.norm(half, axis=-1, keepdims=True)
    # The lamp is near enough for its light to fall off visibly across the table.
    falloff = (2600.0 / np.linalg.norm(LIGHT - p, axis=-1)) ** 1.3
    diffuse = np.clip(np.sum(n * to_light, axis=-1), 0, None) * falloff
    n_h = np.clip(np.sum(n * half, axis=-1), 0, None)
    # A broad softbox highlight plus a tighter sheen for the glossier parts.
    specular = gloss * (0.6 * n_h ** shine + 0.5 * n_h ** (shine * 6))
    specular += gloss * softbox_reflection(n, to_eye)

    cast = hf.blur(hf.shift(body, 11 * S, 17 * S), 14 * S) * (1 - body)
    contact = hf.blur(hf.shift(body, 2 * S, 3 * S), 3 * S) * (1 - body)
    key_cast = hf.blur(hf.shift(keys_cov, 2 * S, 3 * S), 2.2 * S) * (1 - keys_cov)
    shadow = (1 - 0.62 * cast) * (1 - 0.4 * contact) * (1 - 0.55 * key_cast)
    cavity = np.clip(hf.blur(height, 5 * S) - height, 0, None)
    occlusion = np.clip(1.0 - 0.05 * cavity, 0.5, 1.0)

    linear = albedo ** 2.2
    sky = 0.30 + 0.12 * n[..., 2]
    radiance = linear * (sky * occlusion * (1 - 0.3 * cast))[..., None]
    radiance += linear * (0.85 * diffuse * shadow)[..., None]
    radiance += (specular * shadow * occlusion)[..., None] * np.array([1.0, 0.99, 0.96], dtype=np.float32)
    return radiance * (1 - 0.93 * slit)[..., None]


def softbox_reflection(n, to_eye):
    """Blurred mirror image of the large softbox up and to the left of the camera."""
    n_v = np.clip(np.sum(n * to_eye, axis=-1), 0, 1)
    mirror = 2 * n_v[..., None] * n - to_eye
    rx, ry = mirror[..., 0], mirror[..., 1]
    inside_x = np.clip((rx + 0.95) / 0.3, 0, 1) * np.clip((0.02 - rx) / 0.25, 0, 1)
    inside_y = np.clip((ry + 0.95) / 0.3, 0, 1) * np.clip((-0.1 - ry) / 0.18, 0, 1)
    fresnel = 0.3 + 0.7 * (1 - n_v) ** 5
    return 1.6 * inside_x * inside_y * fresnel


def develop(radiance, rng):
    """Turns scene light into a camera picture: exposure, vignetting, tone curve and grain."""
    img = hf.downsample(radiance, S)
    ys, xs = np.mgrid[0:H, 0:W].astype(np.float32)
    r2 = ((xs - W / 2) / (W / 2)) ** 2 * 0.55 + ((ys - H / 2) / (H / 2)) ** 2 * 0.45
    img *= (1.0 - 0.28 * r2 ** 1.3)[..., None]
    img = np.clip(img * 1.08, 0, None) ** (1 / 2.2)
    # A gentle shoulder so the highlights roll off like film instead of clipping.
    img = img / (1 + 0.12 * img)
    img *= 1.12
    grain = rng.normal(0, 0.011, (H, W, 1)) + rng.normal(0, 0.004, (H, W, 3))
    grain += 0.5 * hf.blur(rng.normal(0, 0.02, (H, W)).astype(np.float32), 1.2)[..., None]
    img = img + grain.astype(np.float32)
    return np.clip(img * 255 + 0.5, 0, 255).astype(np.uint8)


def render(out_path):
    xs, ys = hf.grid(W, H, S)
    keys = lay.keys()
    masks = paint_masks(keys)
    scene = build_scene(xs, ys, keys, masks)
    radiance = light_scene(xs, ys, *scene)
    pixels = develop(radiance, np.random.default_rng(SEED + 1))
    Image.fromarray(pixels, "RGB").save(out_path, "JPEG", quality=90, subsampling=0,
                                        progressive=False, optimize=True)


if __name__ == "__main__":
    render(Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2] / "assets" / "remote.jpg")
