"""Start in an empty folder, click POWER on the photograph, find the preferences written."""
import sys
from harness import power_off, run_checks, session

BINARY = sys.argv[1]

EXPECTED = [
    "[Preferences]", "SleepTime=60", "SnoozeDelay=1",
    "[Configuration]", "Volume=100", "Brightness=100", "CurrentPreset=1",
    "[Alarm1]", "Enabled=0", "Time=00:00:00", "Days=0",
    "[Alarm2]", "Enabled=0", "Time=00:00:00", "Days=0",
]


def power_writes_the_defaults_in_order():
    with session(BINARY) as program:
        power_off(program)
        assert program.ini().splitlines() == EXPECTED, program.ini()


run_checks([power_writes_the_defaults_in_order])
