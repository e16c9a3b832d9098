"""review.html in a real browser: Debian's headless Chromium opens it from the file, and the
group list, the slider and the blink view are worked as a reviewer would and checked; each group
names what changed, the lists are lists and each count agrees with its noun.
Usage: review_page.py HARLONPELL_STUDIO"""
import pathlib
import re
import subprocess
import sys
import tempfile
import time

from chromium import browser
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

STUDIO = sys.argv[1]
# Three causes: the clock page's date in a new colour; the same and the sleep timer's text in
# French, too wide for its panel, on the one screen that shows both; and the weather page's title
# in a new colour (the satellite picture hides it, so it changes two screens).
DESIGN = ("elements:\n  lblDate: {font: {colour: clTeal}}\n  Label1: {font: {colour: clRed}}\n"
          "texts:\n  \"Time left: %1'\": \"Temps restant : %1'\"\n")


def studio(*args, expect=0):
    result = subprocess.run([STUDIO, *args], capture_output=True, text=True)
    assert result.returncode == expect, f"{args}: {result.returncode}\n{result.stdout}\n{result.stderr}"
    return result.stdout


def main():
    with tempfile.TemporaryDirectory() as tmp:
        work = pathlib.Path(tmp)
        (work / "design.yaml").write_text(DESIGN)
        studio("explore", "--out", str(work / "accepted"))
        studio("explore", "--design", str(work / "design.yaml"), "--out", str(work / "new"))
        printed = studio("review", str(work / "accepted"), str(work / "new"), "--out", str(work / "review"), expect=1)
        assert printed.count("changed: ") == 3, printed

        driver = browser()
        try:
            driver.get((work / "review" / "review.html").as_uri())
            verdict = driver.find_element(By.ID, "verdict").text
            assert verdict == "Not accepted: 7 screens changed in 3 groups.", verdict

            # Every picture of the page loads from beside it.
            images = driver.find_elements(By.TAG_NAME, "img")
            broken = [i.get_attribute("src") for i in images if driver.execute_script(
                "return arguments[0].naturalWidth", i) == 0]
            assert not broken, broken

            # The group list, each group by what changed and its screens counted: one group shown,
            # then another, then all.
            links = driver.find_elements(By.CSS_SELECTOR, "#groups a")
            texts = [link.text for link in links]
            date = "lblDate: colour clPurple -> clTeal"
            assert texts[0] == date and texts[2] == "Label1: colour clWindowText -> clRed", texts
            assert re.fullmatch(date + r"; lblTimeLeft: text \"Time left: 60'\" -> \"Temps restant : 60'\", "
                                r"now cut by \d+ px", texts[1]), texts
            entries = [item.text for item in driver.find_elements(By.CSS_SELECTOR, "#groups > li")]
            assert [entry.rsplit(": ", 1)[1] for entry in entries] == ["4 screens", "1 screen", "2 screens"], entries
            titles = [h.text for h in driver.find_elements(By.CSS_SELECTOR, ".group h2")]
            assert titles == texts, titles
            groups = driver.find_elements(By.CSS_SELECTOR, ".group")
            links[2].click()
            assert [g.is_displayed() for g in groups] == [False, False, True]
            assert len(groups[2].find_elements(By.CSS_SELECTOR, ".screen")) == 2
            links[0].click()
            assert [g.is_displayed() for g in groups] == [True, False, False]
            assert len(groups[0].find_elements(By.CSS_SELECTOR, ".screen")) == 4
            driver.find_element(By.XPATH, "//button[text()='All groups']").click()
            assert all(g.is_displayed() for g in groups)

            # The slider: the accepted picture covers the left part, as far as the slider says.
            screen = groups[0].find_elements(By.CSS_SELECTOR, ".screen")[0]
            slider = screen.find_element(By.CSS_SELECTOR, "input.slide")
            old = screen.find_element(By.CSS_SELECTOR, ".slider .old")
            assert old.value_of_css_property("clip-path") == "inset(0px 50% 0px 0px)", old.value_of_css_property("clip-path")
            slider.send_keys(Keys.HOME)
            assert old.value_of_css_property("clip-path") == "inset(0px 100% 0px 0px)", old.value_of_css_property("clip-path")
            for _ in range(30):
                slider.send_keys(Keys.RIGHT)
            assert old.value_of_css_property("clip-path") == "inset(0px 70% 0px 0px)", old.value_of_css_property("clip-path")

            # The blink view shows the accepted and the new picture in turn, until stopped.
            button = screen.find_element(By.CSS_SELECTOR, "button.blink-toggle")
            picture = screen.find_element(By.CSS_SELECTOR, ".blink img")
            button.click()
            seen = set()
            deadline = time.monotonic() + 3
            while time.monotonic() < deadline and len(seen) < 2:
                seen.add(picture.get_attribute("alt"))
                time.sleep(0.05)
            assert seen == {"accepted", "new"}, seen
            button.click()
            assert button.text == "Blink"
            shown = picture.get_attribute("src")
            time.sleep(1.2)
            assert picture.get_attribute("src") == shown

            # The difference names the element under each changed region: one item each, no markup shown.
            for card in driver.find_elements(By.CSS_SELECTOR, ".screen"):
                items = [li.text for li in card.find_elements(By.CSS_SELECTOR, ".regions > li")]
                assert items and all(re.fullmatch(r"\d+,\d+ \d+x\d+: \w+(, \w+)*", i) for i in items), items
            assert "lblDate" in screen.find_element(By.CSS_SELECTOR, ".regions").text
            page = driver.find_element(By.TAG_NAME, "body").text
            assert "<" not in page and "1 screens" not in page, page
        finally:
            driver.quit()

        # The reproduction of each changed screen lies beside the page.
        for name in ("tsClock-tdClock", "tsWeather-tdWeather"):
            assert (work / "review" / f"{name}.yaml").exists(), name
    print("review.html works in Chromium")


main()
