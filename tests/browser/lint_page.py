"""lint.html in a real browser: Debian's headless Chromium opens it from the file; each group of
findings (a rule and an element) shows its worst case's picture and a row for each finding of
findings.tsv; the groups and rows of new and worse findings come first, marked as such, and each
accepted row shows its line's reason.
Usage: lint_page.py HARLONPELL_STUDIO"""
import csv
import pathlib
import subprocess
import sys
import tempfile

from chromium import browser
from selenium.webdriver.common.by import By

STUDIO = sys.argv[1]
# Three faults: a translation too long for the radio area's preset line, the card mark over the alarm 2
# mark, and a grey date on a bottom line of nearly its grey.
DESIGN = ('texts:\n  "Preset: SL": "Préréglage : minuterie de sommeil"\n'
          "elements:\n  lblSD: {place: [120, 6]}\n"
          '  lblDate: {font: {colour: "#6e6e6e"}}\n  pnBottomLine: {background: "#6d6d6d"}\n')
# Everything of the built-in design but the faults; the date's contrast down to 1.50 : 1 only.
ACCEPTED = "clipped * rgAlarmDays *  # the day list\nclipped * lblDate *  # long dates\n" \
           "overlap * pnRightInfos/lblDate *  # the radio area\noverlap * lblTimeLeft/lblDate *  # the timer line\n" \
           "contrast * lblDate * >=1.50  # the date's colour\n" + "".join(f"contrast * {e} *  # colours of {e}\n" for e in (
               "lblHourMinute", "lblSecond", "lblAlarm1", "lblAlarm2", "lblTimeAlarm1", "lblTimeAlarm2",
               "lblSnoozeAlarm1", "lblSnoozeAlarm2", "lblSD", "lblPreset", "lblRadioStation", "lblTimeLeft")) + \
           "idle-key * RETURN *  # the weather pages' RETURN\n"
NEW = ["clipped lblPreset", "contrast lblDate", "overlap lblSD/lblAlarm2"]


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
        new = sorted({f"{r['rule']} {r['element']}" for r in rows if r["accepted"] != "yes"})
        assert new == NEW, new
        assert {r["accepted"] for r in groups["contrast lblDate"]} == {"worse"}, groups["contrast lblDate"]
        assert all(r["what"].endswith(", accepted down to 1.50 : 1") for r in groups["contrast lblDate"])
        # The page's order: the groups with a new or worse finding first, and in each such rows first.
        order = [g for g in groups if g in NEW] + [g for g in groups if g not in NEW]
        for name in groups:
            groups[name].sort(key=lambda r: r["accepted"] == "yes")

        driver = browser()
        try:
            driver.get((work / "report" / "lint.html").as_uri())
            summary = driver.find_element(By.ID, "summary").text
            worse = sum(r["accepted"] == "worse" for r in rows)
            assert summary.endswith(f"{len(rows)} findings, {sum(r['accepted'] != 'yes' for r in rows)} not accepted "
                                    f"({worse} worse than their accepted figure)."), summary
            sections = driver.find_elements(By.CSS_SELECTOR, "section.group")
            assert [s.find_element(By.TAG_NAME, "h2").text for s in sections] == order, \
                [s.find_element(By.TAG_NAME, "h2").text for s in sections]
            for section, name in zip(sections, order):
                findings = groups[name]
                picture = section.find_element(By.TAG_NAME, "img")
                width = driver.execute_script("return arguments[0].complete && arguments[0].naturalWidth", picture)
                assert width == 481, (name, picture.get_attribute("src"), width)
                cells = [[td.text for td in tr.find_elements(By.TAG_NAME, "td")]
                         for tr in section.find_elements(By.CSS_SELECTOR, "tr.new, tr.accepted")]
                assert [(c[0], c[1], c[3]) for c in cells] == [(f["screen"], f["locale"], f["what"]) for f in findings], name
                marked = [tr.get_attribute("class") for tr in section.find_elements(By.CSS_SELECTOR, "tr.new")]
                assert len(marked) == sum(f["accepted"] != "yes" for f in findings), name
                for cell, finding in zip(cells, findings):
                    expected = {"yes": f"accepted: {finding['reason']}", "no": "new",
                                "worse": f"worse: accepted down to 1.50 : 1 ({finding['reason']})"}[finding["accepted"]]
                    assert cell[4] == expected, (name, cell[4], expected)
        finally:
            driver.quit()
    print("lint.html: new and worse findings first, groups, pictures, rows and reasons as findings.tsv says")

main()
