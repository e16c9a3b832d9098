"""Setting an alarm with the keys alone: on, Monday to Friday, 07:30, and POWER keeps it."""
import sys
from harness import power_off, run_checks, session

BINARY = sys.argv[1]


def set_alarm_1_with_the_keys():
    with session(BINARY) as program:
        program.zone("UP")                     # alarm 1 page
        program.zone("ENTER")                  # on
        program.zone("RIGHT")                  # day-rule list, "Run Once" selected
        program.button("DOWN", repeat=2)       # "Run on Monday to Friday"
        program.zone("ENTER")                  # take it
        program.zone("RIGHT")                  # time editor, hours
        program.button("UP", repeat=7)         # 07
        program.zone("RIGHT")                  # minutes
        for _ in range(3):
            program.button("UP", repeat=10)    # 30
        program.zone("ENTER")                  # commit
        program.zone("LEFT")                   # hours
        program.zone("LEFT")                   # back to the list; the committed time stays
        program.zone("LEFT")                   # back to the page; the alarm is armed
        program.zone("DOWN")                   # the clock
        values = power_off(program)
        assert values[("Alarm1", "Enabled")] == "1", values
        assert values[("Alarm1", "Days")] == "2", values
        assert values[("Alarm1", "Time")] == "07:30:00", values
        assert values[("Alarm2", "Enabled")] == "0", values


run_checks([set_alarm_1_with_the_keys])
