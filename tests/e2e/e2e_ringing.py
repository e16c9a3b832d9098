"""An alarm rings at its time on the real clock (moved by libfaketime), snoozes and stops."""
import sys
import time
from harness import power_off, run_checks, session, settle, wait_for

BINARY = sys.argv[1]
FRIDAY_MORNING = "@2026-12-18 07:29:55"   # time enough to see the clock before it rings, even on a busy machine
ALARM = "[Alarm1]\nEnabled=1\nTime=07:30\nDays=2\n"
FAKETIME = {
    "LD_PRELOAD": "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1",
    "FAKETIME": FRIDAY_MORNING,
    "FAKETIME_DONT_FAKE_MONOTONIC": "1",
    "ASAN_OPTIONS": "verify_asan_link_order=0:detect_leaks=0",
}

INFO_AREA = (8 + 376 + 52, 264 + 220)        # inside the radio info area, below the station text
APP_WORKSPACE, MED_GRAY = (171, 171, 171), (160, 160, 164)
SNOOZE_MARK = (8 + 1 + 57, 264 + 1 + 7, 8 + 1 + 57 + 45, 264 + 1 + 7 + 16)
GREEN = (0, 128, 0)


def info_area(program):
    return program.pixel(*INFO_AREA)


def snooze_mark_shown(program):
    region = program.screenshot().crop(SNOOZE_MARK)
    return any(pixel == GREEN for pixel in region.getdata())


def ring_snooze_and_stop():
    with session(BINARY, ALARM, app_env=FAKETIME) as program:
        settle()
        assert info_area(program) == MED_GRAY
        wait_for(lambda: info_area(program) == APP_WORKSPACE, timeout=30, what="the alarm to ring")
        assert not snooze_mark_shown(program)
        program.zone("ENTER")                    # snooze
        wait_for(lambda: info_area(program) == MED_GRAY, what="the snooze")
        assert snooze_mark_shown(program)
        program.zone("ENTER")                    # stop
        settle()
        time.sleep(0.5)
        assert info_area(program) == MED_GRAY
        assert not snooze_mark_shown(program)
        values = power_off(program)
        assert values[("Alarm1", "Enabled")] == "1", values


run_checks([ring_snooze_and_stop])
