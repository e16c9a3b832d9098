"""The studio window on a virtual X display: it fits the screen with the whole
front panel in view, keys typed with xdotool press the remote's keys, the state
mirror of the real front panel follows, a held key repeats at the studio's own
rate, and P switches the device off, saving its file. Run on a desktop's screen
and on a laptop's (tests/CMakeLists.txt)."""
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import time
from harness import XProgram, run_checks, wait_for, x_env

BINARY = sys.argv[1]
TITLE = "Harlon Pell Studio"
MONEY_GREEN = (192, 220, 192)       # the volume read-out's background, at (272, 190) of the front panel
MAP_CURRENT = (255, 213, 79)        # the state map's box of the current screen
STATE_DOTS = (16 + 4, 16 + 26)      # the columns of the state mirror's radio indicators, below its caption


class Studio(XProgram):
    """The studio on a workspace of its own, its settings and cache in a fresh home."""
    title = TITLE
    name = "the studio"

    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="harlonpell-studio-e2e-")
        self.workspace = os.path.join(self.folder, "workspace")
        self.shots = os.path.join(self.folder, "shots")
        home = os.path.join(self.folder, "home")
        config = os.path.join(home, "config")
        # Screenshots of the whole front panel, into a folder picked already.
        os.makedirs(os.path.join(config, "harlonpell"))
        with open(os.path.join(config, "harlonpell", "harlonpell-studio.conf"), "w") as f:
            f.write(f"[screenshots]\nfolder={self.shots}\nwholePanel=true\n")
        self.env = x_env(LC_ALL="C", HOME=home, XDG_CONFIG_HOME=config,
                         XDG_CACHE_HOME=os.path.join(home, "cache"), XDG_DATA_HOME=os.path.join(home, "data"))
        self.process = subprocess.Popen([BINARY, "--workspace", self.workspace], env=self.env)
        self.window = wait_for(self._find_window, what="the studio window")
        self.xdotool("windowfocus", "--sync", self.window)
        self.origin = wait_for(self._front_panel, what="the front panel")

    def _front_panel(self):
        """Where the front panel's client area begins in the studio window."""
        image = self.screenshot()
        width, height = image.size
        pixels = image.load()
        for y in range(height):
            for x in range(width):
                if pixels[x, y] == MONEY_GREEN:
                    return (x - 272, y - 190)
        return None

    def map_drawn(self):
        """Whether the state map shows, its current screen's box in yellow."""
        image = self.screenshot()
        return any(pixel == MAP_CURRENT for pixel in image.getdata())

    def selected_state_row(self):
        """The height, in the front panel, of the state mirror's filled radio dot."""
        image = self.screenshot()
        ox, oy = self.origin
        rows = [y for y in range(34, 251) for x in range(*STATE_DOTS)
                if sum(image.getpixel((ox + x, oy + y))) < 200]
        assert rows, "no selected item in the state mirror"
        return sum(rows) / len(rows)

    def saved_screenshot(self):
        """The picture saved into the screenshots' folder, once written whole."""
        from PIL import Image
        for path in glob.glob(os.path.join(self.shots, "*.png")):
            try:
                with Image.open(path) as image:
                    return image.convert("RGB")
            except OSError:
                return None
        return None

    def geometry(self, *window):
        """(x, y, width, height) of the window, or of the screen."""
        out = subprocess.run(["xwininfo", *window], env=self.env, capture_output=True, text=True, check=True).stdout
        values = dict(line.strip().split(": ", 1) for line in out.splitlines() if ": " in line)
        return tuple(int(values[k]) for k in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))

    def ini(self):
        try:
            with open(os.path.join(self.workspace, "harlonpell.Ini")) as f:
                return dict(line.split("=", 1) for line in f.read().splitlines() if "=" in line)
        except FileNotFoundError:
            return {}

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            code = self.process.wait(20)
            assert code == 0, f"the studio ended with code {code} on SIGTERM"
        shutil.rmtree(self.folder, ignore_errors=True)


def near(a, b):
    return abs(a - b) <= 2.5


def differing(a, b):
    """The share of pixels that differ between two pictures of one size."""
    from PIL import ImageChops
    changed = ImageChops.difference(a, b).convert("L").point(lambda v: 255 if v > 40 else 0)
    return changed.histogram()[255] / (a.width * a.height)


def the_window_fits_the_screen_with_the_whole_front_panel():
    studio = Studio()
    try:
        sx, sy, sw, sh = studio.geometry("-root")
        x, y, w, h = studio.geometry("-id", studio.window)
        assert sx <= x and sy <= y and x + w <= sx + sw and y + h <= sy + sh, \
            f"the window {w}x{h} at {x},{y} runs off the {sw}x{sh} screen"
        # The panel's own picture against the screen: alike to its last row and column.
        studio.xdotool("key", "ctrl+shift+s")
        panel = wait_for(studio.saved_screenshot, what="the screenshot")

        def shown_alike():
            # Looked for afresh each time: a studio slow to start may still lay out or paint.
            ox, oy = studio._front_panel() or studio.origin
            shown = studio.screenshot().crop((ox, oy, ox + panel.width, oy + panel.height))
            return shown if differing(shown, panel) < 0.03 else None
        shown = wait_for(shown_alike, timeout=10, what="the screen to show the front panel as its own picture does")
        for edge in ((0, panel.height - 12, panel.width, panel.height), (panel.width - 12, 0, panel.width, panel.height)):
            assert differing(shown.crop(edge), panel.crop(edge)) < 0.03, f"the front panel's edge {edge} is not shown"
    finally:
        studio.close()


def arrow_keys_move_the_state_mirror():
    studio = Studio()
    try:
        clock = studio.selected_state_row()
        studio.xdotool("key", "Up")                       # tsClockAlarm1, item 1
        alarm1 = wait_for(lambda: (lambda y: y if y > clock + 10 else None)(studio.selected_state_row()),
                          what="the mirror to leave tsClock")
        pitch = alarm1 - clock
        assert 15 <= pitch <= 25, f"items {pitch} px apart"
        studio.xdotool("key", "Down")                     # back to the clock
        wait_for(lambda: near(studio.selected_state_row(), clock), what="tsClock again")
        studio.xdotool("key", "Down")                     # the display page, tsDisplay, item 3
        wait_for(lambda: near(studio.selected_state_row(), clock + 3 * pitch), what="tsDisplay")
        studio.xdotool("key", "Up", "Right")              # the clock, then the radio, tsClockRadio, item 4
        wait_for(lambda: near(studio.selected_state_row(), clock + 4 * pitch), what="tsClockRadio")
    finally:
        studio.close()


def a_held_key_repeats_at_the_studios_rate_and_p_saves():
    studio = Studio()
    try:
        clock = studio.selected_state_row()
        studio.xdotool("key", "Right")                    # the radio: UP raises the volume by one
        # Held only once the studio has taken the key: one still busy with its start would
        # take the key's press and release together, as one press.
        wait_for(lambda: studio.selected_state_row() > clock + 10, what="the radio")
        # And once it has explored every screen for its state map, which keeps it busy for a while.
        wait_for(studio.map_drawn, what="the state map")
        held = time.monotonic()
        studio.xdotool("keydown", "Up")
        time.sleep(1.5)                                    # 8 a second after 0.4 s: about ten presses
        studio.xdotool("keyup", "Up")
        held = time.monotonic() - held                     # at most this long, on a busy machine more than 1.5 s
        time.sleep(0.3)
        studio.xdotool("key", "p")                        # POWER: saves and switches off
        # POWER writes one key after the other.
        volume = int(wait_for(lambda: studio.ini().get("Volume"), what="the saved volume"))
        # The press, and a repeat each 1/8 s after the first 0.4 s, for as long as X had
        # the key down (1.5 s, less a moment, to `held`), however busy the studio was;
        # X's own auto-repeat (25 a second) would give far more.
        def pressed(seconds):
            return 100 + 1 + int((seconds - 0.4) * 8) + 1
        assert pressed(1.4) <= volume <= pressed(held), f"Volume={volume}, held {held:.2f} s"
    finally:
        studio.close()


run_checks([the_window_fits_the_screen_with_the_whole_front_panel, arrow_keys_move_the_state_mirror,
            a_held_key_repeats_at_the_studios_rate_and_p_saves])
