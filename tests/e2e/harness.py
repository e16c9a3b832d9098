"""Drives the real program with real mouse clicks (xdotool) on the X display that
on_xvfb.py started for this test."""
import os
import shutil
import subprocess
import tempfile
import time

TITLE = "Harlon Pell - v1.00"
DOUBLE_CLICK_GAP = 0.6     # longer than the double-click interval

# Centres of the key zones on the photograph and of the key buttons, in the
# window's client coordinates.
ZONES = {
    "POWER": (533 + 28, 61 + 15), "UP": (616 + 52, 120 + 16), "LEFT": (575 + 23, 153 + 31),
    "ENTER": (640 + 31, 159 + 24), "RIGHT": (719 + 23, 153 + 31), "DOWN": (616 + 52, 216 + 16),
    "RETURN": (539 + 22, 243 + 16), "STOP": (758 + 22, 242 + 16),
}
BUTTONS = {
    "RETURN": (288, 108), "DOWN": (376, 148), "LEFT": (336, 108), "ENTER": (376, 108),
    "RIGHT": (416, 108), "UP": (376, 68), "POWER": (464, 108),
}


def settle():
    """Gives the program time to handle the events a click sent it."""
    time.sleep(0.3)


def wait_for(predicate, timeout=20.0, what="condition"):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(0.05)
    raise AssertionError(f"timed out waiting for {what}")


def x_env(**settings):
    """The environment of a program under test: on the X display, with the
    sanitizers told what the system libraries keep until exit."""
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", **settings)
    suppressions = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lsan.supp")
    env.setdefault("LSAN_OPTIONS", f"suppressions={suppressions}:print_suppressions=0")
    return env


class XProgram:
    """A program under test with a window on the X display: its folder, env,
    process and window are set by the kind of program."""
    title = TITLE
    name = "the program"

    def _find_window(self):
        if self.process.poll() is not None:
            raise AssertionError(f"{self.name} ended with code {self.process.returncode}")
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", self.title],
                             env=self.env, capture_output=True, text=True).stdout.split()
        return out[0] if out else None

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.env, check=True)

    def screenshot(self):
        """The window's client area as a PIL image, once it has painted: a window
        just mapped on a busy machine may still be one flat colour."""
        from PIL import Image
        path = os.path.join(self.folder, "shot.png")

        def painted():
            subprocess.run(["import", "-window", self.window, path], env=self.env, check=True)
            with Image.open(path) as image:
                shot = image.convert("RGB")
            return shot if shot.getcolors(1) is None else None
        return wait_for(painted, what="the window painted")


class Program(XProgram):
    """The program copied into an empty folder, so its preferences file lies there."""

    def __init__(self, binary, ini=None, env=None, app_env=None):
        self.folder = tempfile.mkdtemp(prefix="harlonpell-e2e-")
        self.binary = os.path.join(self.folder, "harlonpell")
        shutil.copy(binary, self.binary)
        self.ini_path = os.path.join(self.folder, "harlonpell.Ini")
        if ini is not None:
            with open(self.ini_path, "w") as f:
                f.write(ini)
        self.env = x_env()
        self.env.update(env or {})
        self.app_env = dict(self.env, **(app_env or {}))
        self.process = None
        self.window = None
        self.last_click = None

    def start(self):
        self.process = subprocess.Popen([self.binary], cwd=self.folder, env=self.app_env)
        self.window = wait_for(self._find_window, what="the window")
        return self

    def click(self, x, y, repeat=1):
        # Two single clicks on one spot must not make a double-click.
        if self.last_click and self.last_click[0] == (x, y):
            time.sleep(max(0.0, DOUBLE_CLICK_GAP - (time.monotonic() - self.last_click[1])))
        self.xdotool("mousemove", "--window", self.window, str(x), str(y),
                     "click", "--repeat", str(repeat), "--delay", "80", "1")
        self.last_click = ((x, y), time.monotonic())

    def press_and_release_elsewhere(self, x, y, to_x, to_y):
        self.xdotool("mousemove", "--window", self.window, str(x), str(y), "mousedown", "1",
                     "mousemove", "--window", self.window, str(to_x), str(to_y), "mouseup", "1")

    def zone(self, key, repeat=1):
        self.click(*ZONES[key], repeat=repeat)

    def button(self, key, repeat=1):
        self.click(*BUTTONS[key], repeat=repeat)

    def pixel(self, x, y):
        return self.screenshot().getpixel((x, y))

    def wait_exit(self, timeout=20.0):
        return self.process.wait(timeout)

    def ini(self):
        with open(self.ini_path) as f:
            return f.read()

    def ini_values(self):
        values, section = {}, None
        for line in self.ini().splitlines():
            if line.startswith("["):
                section = line.strip("[]")
            elif "=" in line:
                key, value = line.split("=", 1)
                values[(section, key)] = value
        return values

    def close(self):
        if self.process and self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.folder, ignore_errors=True)


def run_checks(checks):
    """Runs each check, reports it, and exits non-zero when one failed."""
    import sys
    import traceback
    failed = 0
    for check in checks:
        try:
            check()
            print(f"PASS {check.__name__}")
        except Exception:
            failed += 1
            print(f"FAIL {check.__name__}")
            traceback.print_exc()
    print(f"{len(checks) - failed} passed, {failed} failed")
    sys.exit(1 if failed else 0)


def session(binary, ini=None, app_env=None):
    """The started program, for one check."""
    import contextlib

    @contextlib.contextmanager
    def started():
        program = Program(binary, ini=ini, env={"LC_ALL": "C"}, app_env=app_env)
        try:
            yield program.start()
        finally:
            program.close()
    return started()


def power_off(program):
    """Clicks POWER and returns the preferences the program wrote."""
    program.zone("POWER")
    code = program.wait_exit()
    assert code == 0, f"exit code {code}"
    return program.ini_values()
