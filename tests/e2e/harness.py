"""Drives the real program on its own Xvfb display with real mouse clicks (xdotool)."""
import os
import shutil
import subprocess
import tempfile
import time

TITLE = "Harlon Pell - v1.00"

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


def wait_for(predicate, timeout=20.0, what="condition"):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(0.05)
    raise AssertionError(f"timed out waiting for {what}")


class Display:
    """An Xvfb server of our own, on the first free display number."""

    def __enter__(self):
        read_fd, write_fd = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
            pass_fds=(write_fd,), stderr=subprocess.DEVNULL)
        os.close(write_fd)
        with os.fdopen(read_fd) as f:
            number = f.readline().strip()
        self.name = ":" + number
        return self

    def __exit__(self, *exc):
        self.server.terminate()
        self.server.wait(10)


class Program:
    """The program copied into an empty folder, so its preferences file lies there."""

    def __init__(self, display, binary, ini=None, env=None):
        self.folder = tempfile.mkdtemp(prefix="harlonpell-e2e-")
        self.binary = os.path.join(self.folder, "harlonpell")
        shutil.copy(binary, self.binary)
        self.ini_path = os.path.join(self.folder, "harlonpell.Ini")
        if ini is not None:
            with open(self.ini_path, "w") as f:
                f.write(ini)
        self.env = dict(os.environ, DISPLAY=display.name, QT_QPA_PLATFORM="xcb")
        self.env.update(env or {})
        self.process = None
        self.window = None

    def start(self):
        self.process = subprocess.Popen([self.binary], cwd=self.folder, env=self.env)
        self.window = wait_for(self._find_window, what="the window")
        return self

    def _find_window(self):
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", TITLE],
                             env=self.env, capture_output=True, text=True).stdout.split()
        return out[0] if out else None

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.env, check=True)

    def click(self, x, y, repeat=1):
        self.xdotool("mousemove", "--window", self.window, str(x), str(y),
                     "click", "--repeat", str(repeat), "--delay", "80", "1")

    def press_and_release_elsewhere(self, x, y, to_x, to_y):
        self.xdotool("mousemove", "--window", self.window, str(x), str(y), "mousedown", "1",
                     "mousemove", "--window", self.window, str(to_x), str(to_y), "mouseup", "1")

    def zone(self, key, repeat=1):
        self.click(*ZONES[key], repeat=repeat)

    def button(self, key, repeat=1):
        self.click(*BUTTONS[key], repeat=repeat)

    def screenshot(self, path):
        subprocess.run(["import", "-window", self.window, path], env=self.env, check=True)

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
