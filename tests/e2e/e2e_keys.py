"""The sleep timer counts down in real time; POWER stores the minutes left."""
import sys
import time
from harness import power_off, run_checks, session

BINARY = sys.argv[1]


def the_sleep_timer_counts_down_in_real_time():
    with session(BINARY) as program:
        program.zone("ENTER")          # sleep timer from 60 minutes, one minute every five ticks
        time.sleep(5.5)                # five or six ticks of the real clock: one step
        values = power_off(program)
        assert values[("Preferences", "SleepTime")] == "59", values


def return_ends_the_sleep_timer_and_resets_it():
    with session(BINARY, "[Preferences]\nSleepTime=37\n") as program:
        program.zone("ENTER")
        program.button("RETURN")
        values = power_off(program)
        assert values[("Preferences", "SleepTime")] == "60", values


run_checks([the_sleep_timer_counts_down_in_real_time, return_ends_the_sleep_timer_and_resets_it])
