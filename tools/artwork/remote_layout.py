# Where the remote control's body, keys and printed labels sit, in pixels of the 612 x 1440 picture.
import math
from dataclasses import dataclass

import heightfield as hf

WIDTH, HEIGHT = 612, 1440

BODY = dict(left=24, top=30, right=570, bottom=1404, radius=112)

# The program's click zones; each named key is built to fill its own rectangle.
KEY_RECTS = {
    "power": (63, 130, 159, 207),
    "up": (203, 276, 381, 357),
    "left": (134, 357, 212, 510),
    "enter": (244, 372, 349, 492),
    "right": (378, 357, 456, 510),
    "down": (203, 512, 381, 593),
    "return": (73, 578, 149, 660),
    "stop": (444, 576, 520, 657),
}

# Centre of the direction ring, halfway between the arcs' outer edges.
RING_Y = (KEY_RECTS["up"][1] + KEY_RECTS["down"][3]) / 2
RING_X = (KEY_RECTS["left"][0] + KEY_RECTS["right"][2]) / 2


@dataclass
class Key:
    name: str
    material: str
    symbol: str
    shape: tuple          # ("box", cx, cy, half_w, half_h, radius), ("circle", ...) or ("arc", ...)
    label: str = ""
    label_at: tuple = (0, 0)

    def sd(self, xs, ys):
        kind, *p = self.shape
        if kind == "box":
            return hf.sd_round_box(xs, ys, *p)
        if kind == "circle":
            return hf.sd_circle(xs, ys, *p)
        return hf.sd_ring_sector(xs, ys, *p)

    @property
    def centre(self):
        kind, *p = self.shape
        if kind != "arc":
            return p[0], p[1]
        cx, cy, axis, _, inner, sag, r_out, _ = p
        r = (inner + sag + r_out) / 2
        return cx + r * math.cos(math.radians(axis)), cy - r * math.sin(math.radians(axis))


def _box_in(rect, radius, inset=1.0):
    l, t, r, b = rect
    return ("box", (l + r) / 2, (t + b) / 2, (r - l) / 2 - inset, (b - t) / 2 - inset, radius)


def _arc_in(rect, axis):
    """Arc key round the ring centre whose outer edge, outer corners and inner corners touch `rect`."""
    l, t, r, b = rect
    if axis in (90, 270):
        cx, cy = (l + r) / 2, RING_Y
        outer = cy - t if axis == 90 else b - cy
        inner = cy - b if axis == 90 else t - cy
        half_span = (r - l) / 2
    else:
        cx, cy = RING_X, (t + b) / 2
        outer = cx - l if axis == 180 else r - cx
        inner = cx - r if axis == 180 else l - cx
        half_span = (b - t) / 2
    # The rounded corners pull in, so the sector is cut slightly wider to keep filling the box.
    half_angle = math.degrees(math.asin(half_span / outer)) + 1.5
    # A shallow inner edge keeps the key's middle close to the rectangle's inner side.
    sag = 8.0
    return ("arc", cx, cy, axis, half_angle, inner, sag, outer - 0.5, 7.0)


def _circle_in(rect):
    l, t, r, b = rect
    return ("circle", (l + r) / 2, (t + b) / 2, min(r - l, b - t) / 2 - 1.0)


def _label_below(rect, gap=23):
    l, _, r, b = rect
    return ((l + r) / 2, b + gap)


def keys():
    R = KEY_RECTS
    power_w = R["power"][2] - R["power"][0]
    mute_rect = (482 - power_w / 2, R["power"][1], 482 + power_w / 2, R["power"][3])
    menu_rect = (80, 262, 142, 324)
    info_rect = (452, 262, 514, 324)
    out = [
        Key("power", "red", "standby", _box_in(R["power"], 36), "POWER", _label_below(R["power"])),
        Key("mute", "rubber", "mute", _box_in(mute_rect, 36), "MUTE", _label_below(mute_rect)),
        Key("menu", "rubber", "menu", _circle_in(menu_rect), "MENU", _label_below(menu_rect, 20)),
        Key("info", "rubber", "info", _circle_in(info_rect), "INFO", _label_below(info_rect, 20)),
        Key("up", "rubber", "up", _arc_in(R["up"], 90)),
        Key("left", "rubber", "left", _arc_in(R["left"], 180)),
        Key("right", "rubber", "right", _arc_in(R["right"], 0)),
        Key("down", "rubber", "down", _arc_in(R["down"], 270)),
        Key("enter", "grey", "ok", _circle_in(R["enter"])),
        Key("return", "rubber", "return", _box_in(R["return"], 37), "RETURN", _label_below(R["return"])),
        Key("stop", "rubber", "stop", _box_in(R["stop"], 37), "STOP", _label_below(R["stop"])),
    ]
    rows = [
        [("rew", "REW"), ("playpause", "PLAY/PAUSE"), ("fwd", "FWD")],
        [("prev", "PREV"), ("home", "HOME"), ("next", "NEXT")],
        [("repeat", "REPEAT"), ("setup", "SETUP"), ("zoom", "ZOOM")],
    ]
    columns = (111, RING_X, 482)
    for row, y in zip(rows, (790, 925, 1060)):
        for (symbol, label), x in zip(row, columns):
            rect = (x - 52, y - 29, x + 52, y + 29)
            out.append(Key(symbol, "rubber", symbol, _box_in(rect, 28, 0), label, _label_below(rect)))
    return out
