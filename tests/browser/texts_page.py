"""texts.html in a real browser: Debian's headless Chromium opens it from the file. Each language of
the folder has its section, in the order of its locale; in each, the texts too long for their room
come first, then the untranslated ones, then the rest; every picture loads; a translation with
markup characters shows them as text, and nothing on the page is markup shown as text.
Usage: texts_page.py HARLONPELL_STUDIO"""
import pathlib
import subprocess
import sys
import tempfile

from chromium import browser
from selenium.webdriver.common.by import By

STUDIO = sys.argv[1]


def ts(language, messages):
    body = "".join(f"<message><source>{s}</source><translation>{t}</translation></message>\n" for s, t in messages)
    return (f'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="{language}">\n'
            f"<context><name>Device</name>\n{body}</context>\n</TS>\n")


# Brightness too long for its label of 195 pixels, the weather's title short enough, a place name
# with markup characters.
GERMAN = ts("de", [("Brightness", "Bildschirmhelligkeitsstufe"), ("Weather", "Wetter"),
                   ("@ Mirelle, Gard, France", "&lt;b&gt;Mirelle &amp; Gard&lt;/b&gt;")])
FRENCH = ts("fr_FR", [("snooze", "sieste")])
RANK = {"too-long": 0, "untranslated": 1, "fits": 2}


def main():
    with tempfile.TemporaryDirectory() as tmp:
        work = pathlib.Path(tmp)
        (work / "translations").mkdir()
        (work / "translations" / "device_fr_FR.ts").write_text(FRENCH, encoding="utf-8")
        (work / "translations" / "device_de.ts").write_text(GERMAN, encoding="utf-8")
        result = subprocess.run([STUDIO, "texts", "report", "--translations", str(work / "translations"),
                                 "--out", str(work / "report")], capture_output=True, text=True)
        assert result.returncode == 0, f"{result.returncode}\n{result.stderr}"
        page = work / "report" / "texts.html"
        assert result.stdout == f"{page}\n", result.stdout

        driver = browser()
        try:
            driver.get(page.as_uri())
            sections = driver.find_elements(By.CSS_SELECTOR, "section.language")
            assert [s.get_attribute("id") for s in sections] == ["de", "fr_FR"], \
                [s.get_attribute("id") for s in sections]
            for section in sections:
                texts = section.find_elements(By.CSS_SELECTOR, "div.text")
                standings = [t.get_attribute("class").split()[1] for t in texts]
                assert standings == sorted(standings, key=RANK.__getitem__), standings
                summary = section.find_element(By.CSS_SELECTOR, "p.summary").text
                assert summary.startswith(f"{len(texts)} texts: {standings.count('too-long')} too long, "
                                          f"{standings.count('untranslated')} untranslated, "
                                          f"{standings.count('fits')} translated and fitting;"), summary
            german = sections[0].find_elements(By.CSS_SELECTOR, "div.text")
            first = german[0]
            assert first.find_element(By.CSS_SELECTOR, "td.source").text == "Brightness"
            verdict = first.find_element(By.CSS_SELECTOR, "p.verdict").text
            assert verdict.startswith("Does not fit: needs ") and " px, has 195 in lblBrightness" in verdict, verdict
            assert german[1].get_attribute("class") == "text untranslated", german[1].get_attribute("class")

            # The markup characters of a translation are its text, and no element of the page.
            cells = [c.text for c in sections[0].find_elements(By.CSS_SELECTOR, "td.translation")]
            assert "<b>Mirelle & Gard</b>" in cells, cells
            assert not driver.find_elements(By.CSS_SELECTOR, "td.translation *")
            body = driver.find_element(By.TAG_NAME, "body").text
            for raw in ("&lt;", "&amp;", "<td", "<div", "<img"):
                assert raw not in body, raw

            pictures = driver.find_elements(By.CSS_SELECTOR, "figure img")
            assert pictures
            for picture in pictures:
                width = driver.execute_script("return arguments[0].complete && arguments[0].naturalWidth", picture)
                assert width == 481, (picture.get_attribute("src"), width)
        finally:
            driver.quit()
    print("texts.html: languages in order, problems first, counts, translations as text, every picture loaded")


main()
