"""Runs a command on a virtual X display of its own.

Usage: on_xvfb.py WIDTHxHEIGHTxDEPTH COMMAND...

Xvfb picks a free display number itself and reports it (-displayfd) once it
accepts clients, so any number of tests can start their displays at once."""
import os
import subprocess
import sys

screen, command = sys.argv[1], sys.argv[2:]
read_end, write_end = os.pipe()
server = subprocess.Popen(
    ["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen, "-nolisten", "tcp", "-noreset"],
    pass_fds=[write_end], stderr=subprocess.DEVNULL)
os.close(write_end)
with os.fdopen(read_end) as report:
    number = report.readline().strip()
if not number:
    sys.exit(f"Xvfb did not start (status {server.wait()})")
try:
    env = {k: v for k, v in os.environ.items() if k not in ("XAUTHORITY", "WAYLAND_DISPLAY")}
    status = subprocess.call(command, env=dict(env, DISPLAY=":" + number))
finally:
    server.terminate()
    server.wait()
sys.exit(status)
