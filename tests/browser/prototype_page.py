"""The prototype in a real browser: Debian's headless Chromium opens the page alone in an empty folder.
Every transition of the accepted storyboard (storyboard/transitions.md) is walked from its screen opened
by the address: a key clicked on its zone of the remote's photograph or pressed on the computer's
keyboard, each key both ways across the walk, an alarm event by its button; the screen shown and the
address are then the transition's target. The page asks for nothing over the network, and a click on
a screen of the state map goes there.
Usage: prototype_page.py HARLONPELL_STUDIO STORYBOARD_DIR"""
import collections
import pathlib
import shutil
import subprocess
import sys
import tempfile

from chromium import browser
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

STUDIO, STORYBOARD = sys.argv[1], pathlib.Path(sys.argv[2])
# The computer keys of the studio window.
COMPUTER_KEYS = {"UP": Keys.UP, "DOWN": Keys.DOWN, "LEFT": Keys.LEFT, "RIGHT": Keys.RIGHT, "ENTER": Keys.RETURN,
                 "RETURN": Keys.BACKSPACE, "STOP": "s"}
EVENTS = {"Alarm1Timer": {"alarm 1 rings", "alarm 1's snooze ends"}, "Alarm2Timer": {"alarm 2 rings", "alarm 2's snooze ends"}}


def transitions():
    rows = []
    for line in (STORYBOARD / "transitions.md").read_text().splitlines():
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if len(cells) == 3 and cells[0].startswith("ts"):
            rows.append(tuple(cells))
    return rows


def shown(driver):
    screen = driver.find_element(By.ID, "screen").get_attribute("data-screen")
    hash_ = driver.execute_script("return decodeURIComponent(location.hash.slice(1))")
    assert screen == hash_, (screen, hash_)
    return screen


def main():
    rows = transitions()
    assert len(rows) > 100, len(rows)
    targets = collections.defaultdict(list)
    for source, given, target in rows:
        targets[(source, given)].append(target)
    with tempfile.TemporaryDirectory() as tmp:
        made = pathlib.Path(tmp) / "made.html"
        result = subprocess.run([STUDIO, "prototype", "--out", str(made)], capture_output=True, text=True)
        assert result.returncode == 0, f"{result.returncode}\n{result.stderr}"
        assert "://" not in made.read_text(encoding="utf-8")   # no URL: base64 has no colon
        alone = pathlib.Path(tmp) / "alone"
        alone.mkdir()
        page = pathlib.Path(shutil.copy(made, alone / "proto.html"))

        driver = browser(log_network=True)
        try:
            driver.get(page.as_uri())
            assert shown(driver) == "tsClock-tdClock"
            ways = collections.Counter()
            walked = unshown = 0
            for source, given, target in rows:
                driver.get(f"{page.as_uri()}#{source}")
                assert shown(driver) == source, (source, shown(driver))
                others = [t for t in targets[(source, given)] if t != source]
                if given in EVENTS:
                    buttons = driver.find_elements(By.CSS_SELECTOR, f'#events button[data-input="{given}"]')
                    if not others:
                        assert not buttons, (source, given)   # an event that changes nothing is no button
                        walked += 1
                        continue
                    if target == source:
                        unshown += 1   # the alarm off: the page shows the event that rings
                        continue
                    assert len(buttons) == 1 and buttons[0].text in EVENTS[given], (source, given)
                    buttons[0].click()
                elif ways[given] % 2 == 0:
                    driver.find_element(By.CSS_SELECTOR, f'.zone[data-key="{given}"]').click()
                else:
                    ActionChains(driver).send_keys(COMPUTER_KEYS[given]).perform()
                if given not in EVENTS:
                    ways[given] += 1
                assert shown(driver) == target, (source, given, target, shown(driver))
                walked += 1
            assert all(ways[key] >= 2 for key in COMPUTER_KEYS), ways   # each key clicked and pressed
            # Only an event that may ring or not leaves a target the page does not show.
            assert unshown == sum(1 for (s, g), ts in targets.items() if s in ts and len(ts) > 1), unshown
            assert walked + unshown == len(rows)

            driver.get(f"{page.as_uri()}#tsClockAlarm1-tdHour")
            node = driver.find_element(By.CSS_SELECTOR, '.state-map .node[data-screen="tsDisplay-tdBrightness"]')
            node.click()
            assert shown(driver) == "tsDisplay-tdBrightness"
            current = driver.find_elements(By.CSS_SELECTOR, ".state-map .node.current")
            assert [n.get_attribute("data-screen") for n in current] == ["tsDisplay-tdBrightness"]

            assert driver.execute_script("return performance.getEntriesByType('resource').length") == 0
            for entry in driver.get_log("performance"):
                if '"Network.requestWillBeSent"' in entry["message"]:
                    assert f'"url":"{page.as_uri()}' in entry["message"] or '"url":"data:' in entry["message"], \
                        entry["message"][:300]
        finally:
            driver.quit()
    print(f"prototype page: {walked} transitions walked, {unshown} with the alarm off not shown")


main()
