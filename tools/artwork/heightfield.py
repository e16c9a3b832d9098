# Signed distances, blurs and lighting used to render height maps as photographs.
import numpy as np


def grid(width, height, scale):
    """Sample-centre coordinates in picture pixels for a grid `scale` times finer."""
    ys, xs = np.mgrid[0:height * scale, 0:width * scale].astype(np.float32)
    return (xs + 0.5) / scale, (ys + 0.5) / scale


def sd_round_box(xs, ys, cx, cy, half_w, half_h, radius):
    """Signed distance to a rectangle with rounded corners (negative inside)."""
    qx = np.abs(xs - cx) - (half_w - radius)
    qy = np.abs(ys - cy) - (half_h - radius)
    outside = np.hypot(np.maximum(qx, 0), np.maximum(qy, 0))
    return outside + np.minimum(np.maximum(qx, qy), 0) - radius


def sd_circle(xs, ys, cx, cy, radius):
    return np.hypot(xs - cx, ys - cy) - radius


def smooth_max(a, b, k):
    """Intersection of two distance fields with its corner rounded over about k pixels."""
    h = np.clip(0.5 + 0.5 * (a - b) / k, 0.0, 1.0)
    return b + (a - b) * h + k * h * (1.0 - h)


def sd_ring_sector(xs, ys, cx, cy, axis_deg, half_angle_deg, inner, sag, r_out, rounding):
    """Arc-shaped key round (cx, cy) facing `axis_deg` (0 = right, 90 = up).

    The outer edge is a circle about the centre and the sides are radial. The inner edge
    is a flatter arc: its corners lie `inner` from the centre along the axis and its middle
    `sag` further out."""
    ax = np.radians(axis_deg)
    dx, dy = xs - cx, ys - cy
    u = dx * np.cos(ax) - dy * np.sin(ax)
    v = dx * np.sin(ax) + dy * np.cos(ax)
    t = np.radians(half_angle_deg)
    side = np.abs(v) * np.cos(t) - u * np.sin(t)
    half_chord = inner * np.tan(t)
    r_in = (half_chord ** 2 + sag ** 2) / (2 * sag)
    inner_edge = r_in - np.hypot(u - (inner + sag - r_in), v)
    d = smooth_max(np.hypot(u, v) - r_out, inner_edge, rounding)
    return smooth_max(d, side, rounding)


def cap_profile(depth, width):
    """Height (0..1) of a rounded edge `width` wide at `depth` inside a shape."""
    t = np.clip(depth / width, 0.0, 1.0)
    return np.sqrt(1.0 - (1.0 - t) ** 2)


def coverage(sd, scale):
    """Anti-aliased inside fraction of a distance field sampled `scale` times finer."""
    return np.clip(0.5 - sd * scale, 0.0, 1.0)


def box_blur(a, radius, axis):
    if radius < 1:
        return a
    pad = [(0, 0)] * a.ndim
    pad[axis] = (radius + 1, radius)
    c = np.cumsum(np.pad(a, pad, mode="edge"), axis=axis, dtype=np.float64)
    n = a.shape[axis]
    hi = np.take(c, np.arange(2 * radius + 1, 2 * radius + 1 + n), axis=axis)
    lo = np.take(c, np.arange(0, n), axis=axis)
    return ((hi - lo) / (2 * radius + 1)).astype(np.float32)


def blur(a, sigma):
    """Near-Gaussian blur by three box passes along each axis."""
    radius = int(round((np.sqrt(12.0 * sigma * sigma / 3.0 + 1.0) - 1.0) / 2.0))
    out = a.astype(np.float32)
    for axis in (0, 1):
        for _ in range(3):
            out = box_blur(out, radius, axis)
    return out


def shift(a, dx, dy):
    """Moves an array by whole samples, filling with the nearest edge value."""
    out = np.roll(a, (dy, dx), axis=(0, 1))
    if dy > 0:
        out[:dy] = out[dy]
    elif dy < 0:
        out[dy:] = out[dy - 1]
    if dx > 0:
        out[:, :dx] = out[:, dx:dx + 1]
    elif dx < 0:
        out[:, dx:] = out[:, dx - 1:dx]
    return out


def normals(height, step):
    """Unit surface normals of a height map whose samples are `step` pixels apart."""
    gy, gx = np.gradient(height, step)
    n = np.stack([-gx, -gy, np.ones_like(height)], axis=-1)
    return n / np.linalg.norm(n, axis=-1, keepdims=True)


def downsample(a, scale):
    """Averages scale x scale blocks, turning a fine sample grid into pixels."""
    h, w = a.shape[0] // scale, a.shape[1] // scale
    return a.reshape(h, scale, w, scale, *a.shape[2:]).mean(axis=(1, 3))
