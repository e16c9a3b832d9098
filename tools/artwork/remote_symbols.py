# Printed key symbols of the remote control, drawn in white paint into a fine-grained mask.
import math

from PIL import ImageFont

FONT_BOLD = "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"


class Pen:
    """Draws in picture pixels onto an ImageDraw whose canvas is `k` times finer."""

    def __init__(self, draw, k):
        self.d, self.k = draw, k

    def pts(self, points):
        return [(x * self.k, y * self.k) for x, y in points]

    def poly(self, points):
        self.d.polygon(self.pts(points), fill=255)

    def rect(self, l, t, r, b):
        self.d.rectangle(self.pts([(l, t), (r, b)]), fill=255)

    def line(self, points, width):
        self.d.line(self.pts(points), fill=255, width=round(width * self.k), joint="curve")

    def disc(self, cx, cy, r):
        self.d.ellipse(self.pts([(cx - r, cy - r), (cx + r, cy + r)]), fill=255)

    def ring(self, cx, cy, r, width):
        self.d.ellipse(self.pts([(cx - r, cy - r), (cx + r, cy + r)]), outline=255,
                       width=round(width * self.k))

    def arc(self, cx, cy, r, start, end, width):
        self.d.arc(self.pts([(cx - r, cy - r), (cx + r, cy + r)]), start, end, fill=255,
                   width=round(width * self.k))

    def text(self, cx, cy, s, size, spacing=0.0):
        font = ImageFont.truetype(FONT_BOLD, round(size * self.k))
        widths = [font.getlength(c) for c in s]
        total = sum(widths) + spacing * self.k * (len(s) - 1)
        x = cx * self.k - total / 2
        for c, w in zip(s, widths):
            self.d.text((x, cy * self.k), c, font=font, fill=255, anchor="lm")
            x += w + spacing * self.k


def triangle(pen, cx, cy, size, direction):
    """Solid triangle of `size` from base to tip pointing along `direction` degrees."""
    a = math.radians(direction)
    ux, uy = math.cos(a), -math.sin(a)
    tip = (cx + ux * size * 0.55, cy + uy * size * 0.55)
    back = (cx - ux * size * 0.45, cy - uy * size * 0.45)
    half = size * 0.62
    pen.poly([tip, (back[0] - uy * half, back[1] + ux * half), (back[0] + uy * half, back[1] - ux * half)])


def standby(pen, cx, cy):
    pen.arc(cx, cy + 1, 15, -50, 230, 4.5)
    pen.line([(cx, cy - 18), (cx, cy - 2)], 4.5)


def mute(pen, cx, cy):
    x = cx - 12
    pen.poly([(x - 8, cy - 6), (x - 2, cy - 6), (x + 7, cy - 14), (x + 7, cy + 14), (x - 2, cy + 6), (x - 8, cy + 6)])
    pen.line([(cx + 2, cy - 7), (cx + 16, cy + 7)], 3.5)
    pen.line([(cx + 2, cy + 7), (cx + 16, cy - 7)], 3.5)


def menu(pen, cx, cy):
    for dy in (-8, 0, 8):
        pen.rect(cx - 12, cy + dy - 2, cx + 12, cy + dy + 2)


def info(pen, cx, cy):
    pen.ring(cx, cy, 14, 3)
    pen.disc(cx, cy - 7, 2.6)
    pen.rect(cx - 2.2, cy - 2, cx + 2.2, cy + 9)


def return_arrow(pen, cx, cy):
    pen.line([(cx + 11, cy - 13), (cx + 11, cy + 4), (cx - 6, cy + 4)], 4.5)
    triangle(pen, cx - 9, cy + 4, 13, 180)


def home(pen, cx, cy):
    pen.poly([(cx, cy - 14), (cx + 15, cy), (cx + 10, cy), (cx + 10, cy + 12), (cx + 3, cy + 12),
              (cx + 3, cy + 4), (cx - 3, cy + 4), (cx - 3, cy + 12), (cx - 10, cy + 12), (cx - 10, cy),
              (cx - 15, cy)])


def repeat(pen, cx, cy):
    pen.arc(cx, cy, 12, 200, 520, 3.5)
    triangle(pen, cx - 11, cy + 4, 10, 270)


def setup(pen, cx, cy):
    for i in range(8):
        a = math.radians(i * 45)
        ux, uy = math.cos(a), math.sin(a)
        vx, vy = -uy, ux
        pen.poly([(cx + ux * 9 + vx * 3.4, cy + uy * 9 + vy * 3.4), (cx + ux * 15 + vx * 2.6, cy + uy * 15 + vy * 2.6),
                  (cx + ux * 15 - vx * 2.6, cy + uy * 15 - vy * 2.6), (cx + ux * 9 - vx * 3.4, cy + uy * 9 - vy * 3.4)])
    pen.ring(cx, cy, 8.5, 5)


def zoom(pen, cx, cy):
    pen.ring(cx - 3, cy - 3, 10, 3.5)
    pen.line([(cx + 4, cy + 4), (cx + 13, cy + 13)], 5)
    pen.rect(cx - 8, cy - 4, cx + 2, cy - 2)
    pen.rect(cx - 4, cy - 8, cx - 2, cy + 2)


def draw_symbol(pen, name, cx, cy):
    """Draws key symbol `name` centred on (cx, cy)."""
    if name == "standby":
        standby(pen, cx, cy)
    elif name == "mute":
        mute(pen, cx, cy)
    elif name == "menu":
        menu(pen, cx, cy)
    elif name == "info":
        info(pen, cx, cy)
    elif name in ("up", "down", "left", "right"):
        direction = {"up": 90, "down": 270, "left": 180, "right": 0}[name]
        triangle(pen, cx, cy, 20, direction)
    elif name == "ok":
        pen.text(cx, cy, "OK", 27)
    elif name == "return":
        return_arrow(pen, cx, cy)
    elif name == "stop":
        pen.rect(cx - 11, cy - 11, cx + 11, cy + 11)
    elif name == "rew":
        triangle(pen, cx - 8, cy, 16, 180)
        triangle(pen, cx + 7, cy, 16, 180)
    elif name == "fwd":
        triangle(pen, cx - 7, cy, 16, 0)
        triangle(pen, cx + 8, cy, 16, 0)
    elif name == "playpause":
        triangle(pen, cx - 8, cy, 18, 0)
        pen.rect(cx + 6, cy - 10, cx + 10, cy + 10)
        pen.rect(cx + 14, cy - 10, cx + 18, cy + 10)
    elif name == "prev":
        pen.rect(cx - 17, cy - 10, cx - 13, cy + 10)
        triangle(pen, cx - 4, cy, 16, 180)
        triangle(pen, cx + 10, cy, 16, 180)
    elif name == "next":
        triangle(pen, cx - 10, cy, 16, 0)
        triangle(pen, cx + 4, cy, 16, 0)
        pen.rect(cx + 13, cy - 10, cx + 17, cy + 10)
    elif name == "home":
        home(pen, cx, cy)
    elif name == "repeat":
        repeat(pen, cx, cy)
    elif name == "setup":
        setup(pen, cx, cy)
    elif name == "zoom":
        zoom(pen, cx, cy)
    else:
        raise ValueError(f"no symbol called {name}")
