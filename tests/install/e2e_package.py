"""The Debian package as a designer meets it, extracted into a throw-away root and its
programs run from there as an unprivileged user: the studio's --help and --version with no
display, its manual page and bash completion; the device keeps its settings in the user's
configuration folder, written by POWER and read at the next start.
Usage (on an X display): e2e_package.py PACKAGE.deb"""
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "e2e"))
from harness import ZONES, Program, run_checks, wait_for, x_env  # noqa: E402

PACKAGE = sys.argv[1]
ROOT = pathlib.Path(tempfile.mkdtemp(prefix="harlonpell-package-"))
# The users' homes lie beside the extracted root, in a folder that goes with it.
(ROOT.parent / (ROOT.name + "-homes")).mkdir()
subprocess.run(["dpkg-deb", "-x", PACKAGE, str(ROOT)], check=True)
BIN = ROOT / "usr" / "bin"
# Root may write anywhere: the programs run as nobody, who may not write the program's folder.
AS_USER = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"] if os.getuid() == 0 else []


def user_home():
    home = pathlib.Path(tempfile.mkdtemp(prefix="home-", dir=ROOT.parent / (ROOT.name + "-homes")))
    if AS_USER:
        shutil.chown(home, "nobody", "nogroup")
    return home


def user_env(home, **more):
    env = x_env(HOME=str(home), XDG_CONFIG_HOME=str(home / ".config"), LC_ALL="C.UTF-8", **more)
    env.pop("LSAN_OPTIONS", None)            # the packaged programs have no sanitizers
    return env


def studio(*args, env):
    return subprocess.run([*AS_USER, str(BIN / "harlonpell-studio"), *args], env=env, capture_output=True, text=True)


def help_and_version_need_no_display():
    env = user_env(user_home())
    env.pop("DISPLAY")
    env.pop("QT_QPA_PLATFORM")
    version = studio("--version", env=env)
    assert version.returncode == 0 and version.stdout.splitlines()[0] == "harlonpell-studio 1.0", version
    shown = studio("--help", env=env)
    assert shown.returncode == 0 and shown.stdout.startswith("Usage: harlonpell-studio "), shown
    for command in ("run", "explore", "compare", "review", "accept", "design export", "lint"):
        assert f"\n  {command} " in shown.stdout, command
    wrong = studio("--no-such-option", env=env)
    assert wrong.returncode == 2 and "Try 'harlonpell-studio --help'" in wrong.stderr, wrong


def the_manual_pages_document_every_command():
    man = ROOT / "usr" / "share" / "man" / "man1"
    page = subprocess.run(["man", "-l", str(man / "harlonpell-studio.1.gz")], capture_output=True, text=True,
                          env=dict(os.environ, MANWIDTH="100")).stdout
    for command in ("run FILE", "explore --out DIR", "compare OLD_DIR NEW_DIR", "review ACCEPTED_DIR NEW_DIR",
                    "accept ACCEPTED_DIR NEW_DIR", "design export", "lint"):
        assert command in page, command
    for option in ("--workspace", "--design", "--out", "--start", "--timezone", "--preferences", "--locales",
                   "--accepted", "--update", "--shard", "--help", "--version", "EXIT STATUS"):
        assert option in page, option
    device = subprocess.run(["man", "-l", str(man / "harlonpell.1.gz")], capture_output=True, text=True).stdout
    assert "$XDG_CONFIG_HOME/harlonpell/harlonpell.Ini" in device, device


def bash_completes_the_commands_and_options():
    completion = ROOT / "usr" / "share" / "bash-completion" / "completions" / "harlonpell-studio"
    script = f"""
source /usr/share/bash-completion/bash_completion
source {completion}
complete_words() {{ COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); COMP_LINE="$*"; COMP_POINT=${{#COMP_LINE}};
  _harlonpell_studio harlonpell-studio "${{COMP_WORDS[-1]}}" "${{COMP_WORDS[-2]}}"; echo "${{COMPREPLY[*]}}"; }}
complete_words harlonpell-studio l
complete_words harlonpell-studio lint --s
complete_words harlonpell-studio design e
"""
    lines = subprocess.run(["bash", "-c", script], capture_output=True, text=True, check=True).stdout.splitlines()
    assert lines == ["lint", "--shard", "export"], lines


class Installed(Program):
    """harlonpell from the extracted package, run as the user in a home of their own."""
    name = "the installed harlonpell"

    def __init__(self, home):
        self.env = self.app_env = user_env(home)
        self.process = self.window = self.last_click = None

    def start(self):
        self.process = subprocess.Popen([*AS_USER, str(BIN / "harlonpell")], cwd="/", env=self.env)
        self.window = wait_for(self._find_window, what="the window")
        return self

    def next_preset_then_power(self):
        try:
            self.zone("RIGHT")               # the radio
            self.zone("RIGHT")               # its next preset
            self.zone("POWER")
            assert self.wait_exit() == 0
        finally:
            if self.process.poll() is None:
                self.process.kill()


def settings_are_kept_per_user():
    home = user_home()
    saved = home / ".config" / "harlonpell" / "harlonpell.Ini"
    Installed(home).start().next_preset_then_power()
    assert "CurrentPreset=2" in saved.read_text(), saved.read_text()
    Installed(home).start().next_preset_then_power()     # read at start: preset 2, then 3
    assert "CurrentPreset=3" in saved.read_text(), saved.read_text()
    assert not (BIN / "harlonpell.Ini").exists()


try:
    run_checks([help_and_version_need_no_display, the_manual_pages_document_every_command,
                bash_completes_the_commands_and_options, settings_are_kept_per_user])
finally:
    shutil.rmtree(ROOT, ignore_errors=True)
    shutil.rmtree(ROOT.parent / (ROOT.name + "-homes"), ignore_errors=True)
