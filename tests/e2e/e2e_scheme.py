"""The window under a real desktop's dark scheme: GTK's platform theme with Adwaita's dark
variant, as GNOME gives it, read from the window's pixels on the X display."""
import sys
from harness import run_checks, session

BINARY = sys.argv[1]
DARK = {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita:dark"}


def lightness(rgb):
    return sum(rgb) / 3


def ink(shot, box, test):
    """Pixels inside box (left, top, width, height) for which test holds."""
    left, top, width, height = box
    return sum(1 for x in range(left, left + width) for y in range(top, top + height)
               if test(shot.getpixel((x, y))))


def the_window_takes_the_dark_scheme_and_the_screen_keeps_its_colours():
    with session(BINARY, app_env=DARK) as program:
        shot = program.screenshot()
        background = shot.getpixel((492, 400))
        assert lightness(background) < 80, f"window background {background}"
        # The mirrors' bevel: a shadow line outside a highlight line, both darker than the light scheme's.
        shadow, highlight = shot.getpixel((16, 116)), shot.getpixel((17, 116))
        assert lightness(shadow) < lightness(background) < lightness(highlight) < 128, \
            f"mirror frame {shadow} {highlight} on {background}"
        assert shot.getpixel((19, 116)) == background, "mirror background"
        # Light text on the dark mirrors and key buttons.
        for name, box, least in (("state mirror", (16, 16, 145, 235), 200),
                                 ("display mirror", (168, 16, 97, 235), 200),
                                 ("DOWN button", (356, 128, 40, 40), 20)):
            light = ink(shot, box, lambda p: lightness(p) > 200)
            assert light >= least, f"{name}: {light} pixels of light text"
        face = shot.getpixel((360, 148))
        assert lightness(face) < 100, f"key button face {face}"
        # The clock page keeps its fixed colours: the medium grey and the teal time.
        assert shot.getpixel((8 + 420, 264 + 150)) == (160, 160, 164), "clock page background"
        teal = ink(shot, (8, 264, 481, 329), lambda p: p == (0, 128, 128))
        assert teal >= 200, f"{teal} teal pixels of the time"


def without_a_theme_the_window_keeps_its_own_light_colours():
    with session(BINARY) as program:
        shot = program.screenshot()
        assert shot.getpixel((492, 400)) == (240, 240, 240)
        assert shot.getpixel((8 + 420, 264 + 150)) == (160, 160, 164)


run_checks([
    the_window_takes_the_dark_scheme_and_the_screen_keeps_its_colours,
    without_a_theme_the_window_keeps_its_own_light_colours,
])
