# Draws the eight key-button glyphs: 32 x 16, the enabled image and its grey and white outline.
import sys
from pathlib import Path

import bmp16

# Enabled images, 16 x 16, in bmp16 palette letters; '.' is the background,
# which the button treats as transparent. The bottom row stays background so
# the bottom-left pixel names the transparent colour.
UP = [
    "................",
    ".......kk.......",
    "......krrk......",
    ".....krrrrk.....",
    "....krrrrrrk....",
    "...krrrrrrrrk...",
    "..krrrrrrrrrrk..",
    ".kkkkkrrrrkkkkk.",
    ".....krrrrk.....",
    ".....krrrrk.....",
    ".....krrrrk.....",
    ".....krrrrk.....",
    ".....krrrrk.....",
    ".....krrrrk.....",
    ".....kkkkkk.....",
    "................",
]

RETURN = [
    "................",
    ".rr....kk....rr.",
    ".rrr...kk...rrr.",
    "..rrr..kk..rrr..",
    "...rrr.kk.rrr...",
    "....rrrkkrrr....",
    ".....rrkkrr.....",
    "......rkkr......",
    "......rkkr......",
    ".....rrkkrr.....",
    "....rrrkkrrr....",
    "...rrr.kk.rrr...",
    "..rrr..kk..rrr..",
    ".rrr...kk...rrr.",
    ".rr....kk....rr.",
    "................",
]

ENTER = [
    "................",
    "................",
    "..............r.",
    ".............rrr",
    "............rrrk",
    "...........rrrk.",
    "..........rrrk..",
    ".r.......rrrk...",
    "rrr.....rrrk....",
    "krrr...rrrk.....",
    ".krrr.rrrk......",
    "..krrrrrk.......",
    "...krrrk........",
    "....krk.........",
    ".....k..........",
    "................",
]

STOP = [
    "................",
    ".cccccccccccccc.",
    ".cwwwwwwwwwwwgc.",
    ".cw..........gc.",
    ".cw.kkkkkkkk.gc.",
    ".cw.kkkkkkkk.gc.",
    ".cw.kkkkkkkk.gc.",
    ".cw.kkkkkkkk.gc.",
    ".cw.kkkkkkkk.gc.",
    ".cw.kkkkkkkk.gc.",
    ".cw.kkkkkkkk.gc.",
    ".cw.kkkkkkkk.gc.",
    ".cw..........gc.",
    ".cggggggggggggc.",
    ".cccccccccccccc.",
    "................",
]

POWER = [
    "................",
    ".....yyyk.......",
    "...yyyyk........",
    "..yyyyk.........",
    ".yyyyk..........",
    ".yyyyk..........",
    "yyyyk...........",
    "yyyyk...........",
    "yyyyk...........",
    "yyyyyk..........",
    ".yyyyyk.........",
    ".yyyyyykk.....k.",
    "..yyyyyyykkkkyy.",
    "...yyyyyyyyyyy..",
    ".....yyyyyyy....",
    "................",
]


def flipped(rows):
    return list(reversed(rows))


def transposed(rows):
    return ["".join(row[x] for row in rows) for x in range(len(rows[0]))]


def mirrored(rows):
    return [row[::-1] for row in rows]


def disabled(rows):
    """The figure's outline in grey, lit by a white copy one pixel down and right outside it."""
    size = len(rows)

    def inside(x, y):
        return 0 <= x < size and 0 <= y < size and rows[y][x] != "."

    edge = {(x, y) for y in range(size) for x in range(size) if inside(x, y)
            and not all(inside(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))}
    out = []
    for y in range(size):
        line = ""
        for x in range(size):
            if (x, y) in edge:
                line += "g"
            elif (x - 1, y - 1) in edge and not inside(x, y) and y < size - 1:
                line += "w"
            else:
                line += "."
        out.append(line)
    return out


def glyph(rows, background):
    """Both images side by side, the background letter put in for '.'."""
    pair = [a + b for a, b in zip(rows, disabled(rows))]
    return [line.replace(".", background) for line in pair]


LEFT = transposed(UP)
GLYPHS = {
    "up": glyph(UP, "o"),
    "down": glyph(flipped(UP), "o"),
    "left": glyph(LEFT, "o"),
    "right": glyph(mirrored(LEFT), "o"),
    "return": glyph(RETURN, "o"),
    "enter": glyph(ENTER, "p"),
    "stop": glyph(STOP, "o"),
    "power": glyph(POWER, "p"),
}


if __name__ == "__main__":
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    for name, rows in GLYPHS.items():
        bmp16.write(out / f"{name}.bmp", rows)
