"""What the desktop sees of the program: its caption, and quiet endings by signal and by Ctrl+C."""
import os
import pty
import select
import signal
import subprocess
import sys
import time
from harness import TITLE, Program, run_checks, session, wait_for

BINARY = sys.argv[1]
RUN_SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "run-window.sh")


def window_property(program, name):
    """The text of a window property as xprop prints it, without the quotes."""
    out = subprocess.run(["xprop", "-id", program.window, name], env=program.env,
                         capture_output=True, text=True, check=True).stdout.strip()
    _, _, value = out.partition(" = ")
    assert value.startswith('"') and value.endswith('"'), out
    return value[1:-1]


def the_caption_is_exactly_the_title():
    with session(BINARY) as program:
        assert window_property(program, "_NET_WM_NAME") == TITLE
        assert window_property(program, "WM_NAME") == TITLE


def a_termination_signal_ends_the_program_with_status_0_and_saves_nothing():
    for sig in (signal.SIGINT, signal.SIGTERM):
        with session(BINARY) as program:
            program.process.send_signal(sig)
            assert program.wait_exit() == 0, f"{sig.name}: exit code {program.process.returncode}"
            assert not os.path.exists(program.ini_path), f"{sig.name} wrote the preferences"


def process_state(pid):
    """The state letter and session id of a process, or None when it is gone."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
    except FileNotFoundError:
        return None
    return fields[0], int(fields[3])


def xvfb_servers_of_session(session_id):
    pids = subprocess.run(["pgrep", "-x", "Xvfb"], capture_output=True, text=True).stdout.split()
    return {p for p in pids if (process_state(p) or ("", 0))[1] == session_id}


def alive(pid):
    state = process_state(pid)
    return state is not None and state[0] != "Z"


def ctrl_c_in_a_terminal_ends_the_window_and_its_display_quietly():
    program = Program(BINARY)       # only for its folder with a copy of the program
    env = {k: v for k, v in program.app_env.items() if k not in ("DISPLAY", "XAUTHORITY")}
    pid, terminal = pty.fork()       # the child leads a session of its own
    if pid == 0:
        os.execve(RUN_SCRIPT, [RUN_SCRIPT, program.binary], env)
    output = b""

    def read_for(seconds):
        nonlocal output
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if select.select([terminal], [], [], 0.1)[0]:
                try:
                    chunk = os.read(terminal, 4096)
                except OSError:
                    return
                if not chunk:
                    return
                output += chunk

    def running():
        read_for(0.1)
        return subprocess.run(["pgrep", "-f", "-x", program.binary], capture_output=True).returncode == 0

    try:
        wait_for(running, what="the program under xvfb-run")
        read_for(1.0)
        servers = xvfb_servers_of_session(pid)
        os.write(terminal, b"\x03")
        read_for(5.0)
        _, status = os.waitpid(pid, 0)
    finally:
        program.close()
    text = output.decode(errors="replace")
    assert "No display found" in text, text
    assert os.waitstatus_to_exitcode(status) == 0, f"status {status}: {text}"
    for word in ("Sanitizer", "rror", "nterrupt", "Aborted", "X11 connection"):
        assert word not in text, text
    assert servers, "no Xvfb of the run was seen"
    # xvfb-run signals its server on the way out; the server then takes a moment to go.
    wait_for(lambda: not any(alive(p) for p in servers), timeout=10, what=f"Xvfb {servers} to end")


run_checks([
    the_caption_is_exactly_the_title,
    a_termination_signal_ends_the_program_with_status_0_and_saves_nothing,
    ctrl_c_in_a_terminal_ends_the_window_and_its_display_quietly,
])
