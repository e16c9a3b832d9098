"""lint.html in a real browser: Debian's headless Chromium opens it from the file; each group of
findings (a rule and an element) shows its worst case's picture and a row for each finding of
findings.tsv, the new ones marked as such.
Usage: lint_page.py HARLONPELL_STUDIO"""
import csv
import pathlib
import subprocess
import sys
import tempfile

from chromium import browser
from selenium.webdriver.common.by import By

STUDIO = sys.argv[1]
# Two faults: a translation too long for the radio area's preset line, the card mark over the alarm 2 mark.
DESIGN = ('texts:\n  "Preset: SL": "Préréglage : minuterie de sommeil"\n'
          "elements:\n  lblSD: {place: [120, 6]}\n")
# Everything of the built-in design but the two faults.
ACCEPTED = "clipped * rgAlarmDays *\nclipped * lblDate *\noverlap * pnRightInfos/lblDate *\n" \
           "overlap * lblTimeLeft/lblDate *\n" + "".join(f"contrast * {e} *\n" for e in (
               "lblHourMinute", "lblSecond", "lblDate", "lblAlarm1", "lblAlarm2", "lblTimeAlarm1", "lblTimeAlarm2",
               "lblSnoozeAlarm1", "lblSnoozeAlarm2", "lblSD", "lblPreset", "lblRadioStation", "lblTimeLeft"))


def main():
    with tempfile.TemporaryDirectory() as tmp:
        work = pathlib.Path(tmp)
        (work / "design.yaml").write_text(DESIGN)
        (work / "accepted.txt").write_text(ACCEPTED)
        result = subprocess.run([STUDIO, "lint", "--design", str(work / "design.yaml"), "--locales", "fr_FR,de_DE",
                                 "--accepted", str(work / "accepted.txt"), "--out", str(work / "report")],
                                capture_output=True, text=True)
        assert result.returncode == 1, f"{result.returncode}\n{result.stderr}"
        with open(work / "report" / "findings.tsv", newline="", encoding="utf-8") as f:
            rows = list(csv.DictReader(f, delimiter="\t"))
        groups = {}
        for row in rows:
            groups.setdefault(f"{row['rule']} {row['element']}", []).append(row)
        new = sorted({f"{r['rule']} {r['element']}" for r in rows if r["accepted"] == "no"})
        assert new == ["clipped lblPreset", "overlap lblSD/lblAlarm2"], new

        driver = browser()
        try:
            driver.get((work / "report" / "lint.html").as_uri())
            summary = driver.find_element(By.ID, "summary").text
            assert summary.endswith(f"{len(rows)} findings, {sum(r['accepted'] == 'no' for r in rows)} not accepted."), \
                summary
            sections = driver.find_elements(By.CSS_SELECTOR, "section.group")
            assert [s.find_element(By.TAG_NAME, "h2").text for s in sections] == list(groups), \
                [s.find_element(By.TAG_NAME, "h2").text for s in sections]
            for section, (name, findings) in zip(sections, groups.items()):
                picture = section.find_element(By.TAG_NAME, "img")
                width = driver.execute_script("return arguments[0].complete && arguments[0].naturalWidth", picture)
                assert width == 481, (name, picture.get_attribute("src"), width)
                cells = [[td.text for td in tr.find_elements(By.TAG_NAME, "td")]
                         for tr in section.find_elements(By.CSS_SELECTOR, "tr.new, tr.accepted")]
                assert [(c[0], c[1], c[3]) for c in cells] == [(f["screen"], f["locale"], f["what"]) for f in findings], name
                marked = [tr.get_attribute("class") for tr in section.find_elements(By.CSS_SELECTOR, "tr.new")]
                assert len(marked) == sum(f["accepted"] == "no" for f in findings), name
        finally:
            driver.quit()
    print("lint.html: groups, pictures and rows as findings.tsv says")


main()
