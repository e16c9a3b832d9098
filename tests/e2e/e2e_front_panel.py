"""Every key zone and key button reaches its handler; the click rules of zones and buttons."""
import sys
from harness import power_off, run_checks, session, settle

BINARY = sys.argv[1]
START = "[Preferences]\nSleepTime=37\n[Configuration]\nVolume=100\nCurrentPreset=5\n"

# The state mirror, where ReflectState shows its selection.
MIRROR = (16, 16, 161, 251)
TS_WEATHER_ITEM = (64, 176)


def walk(press):
    """A walk that every key of the remote changes something on, but STOP."""
    press("UP")        # alarm 1 page
    press("ENTER")     # alarm 1 on
    press("DOWN")      # back to the clock
    press("RIGHT")     # radio, preset 5
    press("RIGHT")     # 6
    press("LEFT")      # 5
    press("LEFT")      # 4
    press("UP")        # volume 101
    press("UP")        # 102
    press("DOWN")      # 101
    press("ENTER")     # weather
    press("UP")        # 102, no flash
    press("STOP")
    press("RETURN")    # radio
    press("RETURN")    # clock, sleep time back to 60


def check_walk(values):
    assert values[("Alarm1", "Enabled")] == "1", values
    assert values[("Configuration", "CurrentPreset")] == "4", values
    assert values[("Configuration", "Volume")] == "102", values
    assert values[("Preferences", "SleepTime")] == "60", values


def every_zone_reaches_its_handler():
    with session(BINARY, START) as program:
        walk(program.zone)
        check_walk(power_off(program))


def every_button_reaches_its_handler():
    with session(BINARY, START) as program:
        walk(lambda key: program.zone(key) if key == "STOP" else program.button(key))   # STOP has no button
        program.button("POWER")
        assert program.wait_exit() == 0
        check_walk(program.ini_values())


def a_disabled_buttons_zone_still_works():
    with session(BINARY) as program:
        settle()
        designed = program.screenshot().crop(MIRROR)
        program.click(*TS_WEATHER_ITEM)          # selects an item by hand, nothing else
        settle()
        by_hand = program.screenshot().crop(MIRROR)
        assert by_hand != designed
        program.button("RETURN")                 # disabled in the clock: nothing happens
        settle()
        assert program.screenshot().crop(MIRROR) == by_hand
        program.zone("RETURN")                   # the zone runs RETURN, which mirrors the state again
        settle()
        assert program.screenshot().crop(MIRROR) == designed
        power_off(program)


def a_press_released_outside_runs_nothing():
    with session(BINARY, START) as program:
        program.zone("RIGHT")                    # radio, preset 5
        x, y = 719 + 23, 153 + 31
        program.press_and_release_elsewhere(x, y, x + 120, y)
        program.button("RETURN")
        program.press_and_release_elsewhere(x, y, x, y + 200)
        values = power_off(program)
        assert values[("Configuration", "CurrentPreset")] == "5", values


def a_double_click_is_one_press_on_a_zone_and_two_on_a_button():
    with session(BINARY, START) as program:
        program.zone("RIGHT")                    # radio, preset 5
        program.zone("RIGHT", repeat=2)          # 6
        program.button("RIGHT", repeat=2)        # 8
        values = power_off(program)
        assert values[("Configuration", "CurrentPreset")] == "8", values


run_checks([
    every_zone_reaches_its_handler,
    every_button_reaches_its_handler,
    a_disabled_buttons_zone_still_works,
    a_press_released_outside_runs_nothing,
    a_double_click_is_one_press_on_a_zone_and_two_on_a_button,
])
