"""Start in an empty folder, click POWER on the photograph, find the preferences written."""
import sys
from harness import Display, Program

EXPECTED = [
    "[Preferences]", "SleepTime=60", "SnoozeDelay=1",
    "[Configuration]", "Volume=100", "Brightness=100", "CurrentPreset=1",
    "[Alarm1]", "Enabled=0", "Time=00:00:00", "Days=0",
    "[Alarm2]", "Enabled=0", "Time=00:00:00", "Days=0",
]

with Display() as display:
    program = Program(display, sys.argv[1], env={"LC_ALL": "C"}).start()
    try:
        program.zone("POWER")
        code = program.wait_exit()
        assert code == 0, f"exit code {code}"
        lines = program.ini().splitlines()
        assert lines == EXPECTED, lines
    finally:
        program.close()
print("1 passed, 0 failed")
