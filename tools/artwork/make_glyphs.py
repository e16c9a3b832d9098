# Draws the 16-colour key button glyphs (enabled and disabled side by side) into assets/glyphs/.
import sys
from pathlib import Path

import numpy as np

from palette16 import (AQUA, BLACK, GREY, OLIVE, PURPLE, RED, SILVER, WHITE, YELLOW,
                       write_bmp4)

INK = {"K": BLACK, "R": RED, "Y": YELLOW, "C": AQUA, "W": WHITE, "G": GREY, "S": SILVER}

UP = """
................
.......KK.......
......KRRK......
.....KRRRRK.....
....KRRRRRRK....
...KRRRRRRRRK...
..KRRRRRRRRRRK..
..KKKKRRRRKKKK..
.....KRRRRK.....
.....KRRRRK.....
.....KRRRRK.....
.....KRRRRK.....
.....KRRRRK.....
.....KKKKKK.....
................
................
"""

RETURN = """
................
.......KK.......
.RR....KK....RR.
.RRR...KK...RRR.
..RRR..KK..RRR..
...RRR.KK.RRR...
....RRRKKRRR....
.....RRKKRR.....
.....RRKKRR.....
....RRRKKRRR....
...RRR.KK.RRR...
..RRR..KK..RRR..
.RRR...KK...RRR.
.RR....KK....RR.
.......KK.......
................
"""

ENTER = """
................
................
................
............RRK.
...........RRRK.
..........RRRK..
.........RRRK...
.RR.....RRRK....
.RRR...RRRK.....
.RRRR.RRRK......
..RRRRRRK.......
...RRRRK........
....RRK.........
.....K..........
................
................
"""

STOP = """
................
.CCCCCCCCCCCCCC.
.CWWWWWWWWWWWWC.
.CWSSSSSSSSSSGC.
.CWSKKKKKKKKSGC.
.CWSKKKKKKKKSGC.
.CWSKKKKKKKKSGC.
.CWSKKKKKKKKSGC.
.CWSKKKKKKKKSGC.
.CWSKKKKKKKKSGC.
.CWSKKKKKKKKSGC.
.CWSKKKKKKKKSGC.
.CWSSSSSSSSSSGC.
.CWGGGGGGGGGGGC.
.CCCCCCCCCCCCCC.
................
"""


def parse(picture):
    """Palette indices of a 16 x 16 character picture; -1 marks the background."""
    rows = picture.strip().splitlines()
    grid = np.array([[INK.get(ch, -1) for ch in row] for row in rows], dtype=np.int8)
    if grid.shape != (16, 16):
        raise ValueError(f"glyph picture is {grid.shape}, not 16 x 16")
    return grid


def crescent():
    """Yellow crescent moon with a black shadow on its lower right side."""
    ys, xs = np.mgrid[0:16, 0:16] + 0.5
    hollow = np.hypot(xs - 10.6, ys - 5.4) < 5.4
    moon = (np.hypot(xs - 7.5, ys - 8.0) < 6.6) & ~hollow
    shadow = np.roll(moon, (1, 1), axis=(0, 1)) & ~moon & ~hollow
    grid = np.full((16, 16), -1, dtype=np.int8)
    grid[moon] = YELLOW
    grid[shadow] = BLACK
    return grid


def glyphs():
    up = parse(UP)
    return {
        "up": (up, OLIVE),
        "down": (up[::-1], OLIVE),
        "left": (up.T, OLIVE),
        "right": (up.T[:, ::-1], OLIVE),
        "return": (parse(RETURN), OLIVE),
        "enter": (parse(ENTER), PURPLE),
        "stop": (parse(STOP), OLIVE),
        "power": (crescent(), PURPLE),
    }


def sheet(figure, background):
    """Enabled figure on the left, its embossed grey-and-white disabled look on the right.

    White and silver highlights are left out of the disabled shape, as they would vanish
    into the white emboss anyway and would fill in frames such as the stop square's."""
    shape = (figure >= 0) & (figure != WHITE) & (figure != SILVER)
    enabled = np.where(figure >= 0, figure, background)
    disabled = np.full((16, 16), background, dtype=np.int8)
    disabled[1:, 1:][shape[:-1, :-1]] = WHITE
    disabled[shape] = GREY
    out = np.hstack([enabled, disabled]).astype(np.uint8)
    if out[-1, 0] != background:
        raise ValueError("the bottom-left pixel must show the background colour")
    return out


def main(out_dir):
    out_dir.mkdir(parents=True, exist_ok=True)
    for name, (figure, background) in glyphs().items():
        write_bmp4(out_dir / f"{name}.bmp", sheet(figure, background))


if __name__ == "__main__":
    main(Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2] / "assets" / "glyphs")
