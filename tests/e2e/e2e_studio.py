"""The studio window on a virtual X display: keys typed with xdotool press the
remote's keys, the state mirror of the real front panel follows, a held key
repeats at the studio's own rate, and P switches the device off, saving its file."""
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
STATE_DOTS = (16 + 4, 16 + 26)      # the columns of the state mirror's radio indicators, below its caption


class Studio(XProgram):
    """The studio on a workspace of its own, its settings and cache in a fresh home."""
    title = TITLE
    name = "the studio"

    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="harlonpell-studio-e2e-")
        self.workspace = os.path.join(self.folder, "workspace")
        home = os.path.join(self.folder, "home")
        self.env = x_env(LC_ALL="C", HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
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

    def selected_state_row(self):
        """The height, in the front panel, of the state mirror's filled radio dot."""
        image = self.screenshot()
        ox, oy = self.origin
        rows = [y for y in range(34, 251) for x in range(*STATE_DOTS)
                if sum(image.getpixel((ox + x, oy + y))) < 200]
        assert rows, "no selected item in the state mirror"
        return sum(rows) / len(rows)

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
        studio.xdotool("key", "Right")                    # the radio: UP raises the volume by one
        studio.xdotool("keydown", "Up")
        time.sleep(1.5)                                    # 8 a second after 0.4 s: about ten presses
        studio.xdotool("keyup", "Up")
        time.sleep(0.3)
        studio.xdotool("key", "p")                        # POWER: saves and switches off
        # POWER writes one key after the other.
        volume = int(wait_for(lambda: studio.ini().get("Volume"), what="the saved volume"))
        # X's own auto-repeat (25 a second) would give far more.
        assert 103 <= volume <= 112, f"Volume={volume}"
    finally:
        studio.close()


run_checks([arrow_keys_move_the_state_mirror, a_held_key_repeats_at_the_studios_rate_and_p_saves])
