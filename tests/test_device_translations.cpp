// The device's texts in a translation and in the pseudo-locales, as `lint` and `run` show them in a
// fresh process: a German wording too long for its label is clipped in de_DE from a .ts and from
// the .qm lrelease makes of it, and not without the folder; an unfinished one is not shown; a
// broken file is status 2; scenarios in worker processes read German and en_XA; en_XA's longer
// texts are found clipped where the built-in wording fits; explore draws in a locale and its translation.
#include "test_main.h"
#include "studio_command.h"

#include <QTemporaryDir>

namespace test_device_translations {

namespace {

const QString Long = QString::fromUtf8("Bildschirmhelligkeitsstufe");   // lblBrightness is 195 pixels wide

// A .ts of one message, "Brightness", in `wording`; `finished` or not.
QByteArray tsFile(const QString &language, const QString &wording, bool finished)
{
    return QString("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"%1\">\n"
                   "<context><name>Device</name>\n<message><source>Brightness</source>"
                   "<translation%2>%3</translation></message>\n</context>\n</TS>\n")
        .arg(language, finished ? QString() : QString(" type=\"unfinished\""), wording)
        .toUtf8();
}

QStringList lint(const QStringList &args, int expectedStatus = 1)
{
    const StudioResult r = runStudio(QStringList{"lint"} + args);
    [&] { QVERIFY2(r.status == expectedStatus, qPrintable(r.errors)); }();
    return QString::fromUtf8(r.output).split('\n', Qt::SkipEmptyParts);
}

// The finding lines of `rule` on `element` in `locale`.
QStringList findings(const QStringList &lines, const QString &rule, const QString &element, const QString &locale)
{
    QStringList out;
    for (const QString &l : lines)
        if (l.section(' ', 0, 0) == rule && l.section(' ', 2, 2) == element && l.section(' ', 3, 3) == locale)
            out << l;
    return out;
}

} // namespace

class TestDeviceTranslations : public QObject {
    Q_OBJECT
private slots:
    void aTranslationTooLongIsClipped()
    {
        QTemporaryDir dir;
        // German from the language's file; French unfinished, so the design's wording shows.
        writeFile(dir.filePath("device_de.ts"), tsFile("de", Long, true));
        writeFile(dir.filePath("device_fr_FR.ts"), tsFile("fr_FR", Long, false));
        const QStringList lines = lint({"--translations", dir.path(), "--locales", "de_DE,fr_FR"});
        const QStringList german = findings(lines, "clipped", "lblBrightness", "de_DE");
        QCOMPARE(german.size(), 1);
        QVERIFY2(german.front().startsWith("clipped tsDisplay-tdBrightness lblBrightness de_DE "), qPrintable(german.front()));
        QVERIFY2(german.front().contains("cut by its own size: \"" + Long + "\" reaches "), qPrintable(german.front()));
        QCOMPARE(findings(lines, "clipped", "lblBrightness", "fr_FR"), QStringList());

        QCOMPARE(findings(lint({"--locales", "de_DE"}), "clipped", "lblBrightness", "de_DE"), QStringList());

        // The same translation made into a .qm by lrelease, the locale's own file.
        QTemporaryDir built;
        QProcess lrelease;
        lrelease.start("/usr/lib/qt6/bin/lrelease", {dir.filePath("device_de.ts"), "-qm", built.filePath("device_de_DE.qm")});
        QVERIFY(lrelease.waitForFinished(60000) && lrelease.exitCode() == 0);
        const QStringList fromQm = findings(lint({"--translations", built.path(), "--locales", "de_DE"}),
                                            "clipped", "lblBrightness", "de_DE");
        QCOMPARE(fromQm, german);
    }

    void aBrokenTranslationIsStatusTwo()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath("device_de.ts"), "<?xml version=\"1.0\"?>\n<TS version=\"2.1\">\n<context><name>Device\n");
        const StudioResult broken = runStudio({"lint", "--translations", dir.path(), "--locales", "de_DE"});
        QCOMPARE(broken.status, 2);
        QVERIFY2(broken.errors.contains(dir.filePath("device_de.ts") + ":"), qPrintable(broken.errors));
        const StudioResult missing = runStudio({"lint", "--translations", dir.filePath("none"), "--locales", "de_DE"});
        QCOMPARE(missing.status, 2);
        QVERIFY2(missing.errors.contains("there is no folder"), qPrintable(missing.errors));
    }

    // Scenarios in worker processes, which are given the folder too: German from the folder, en_XA
    // without one; the German scenario fails without the folder, where the device shows English.
    void aScenarioShowsItsLocalesWording()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath("device_de.ts"), QString(tsFile("de", "x", true)).replace("Brightness", "Time left: %1'")
                                                    .replace(">x<", ">Restzeit: %1'<").toUtf8());
        const QByteArray scenario = "name: The sleep timer\nstart: \"2026-12-16 23:00:00\"\nlocale: LOCALE\n"
                                    "preferences: |\n  [Preferences]\n  SleepTime=3\nsteps:\n  - press: ENTER\n"
                                    "  - expect: {caption: {lblTimeLeft: \"WORDING\"}}\n";
        const QString german = dir.filePath("german.yaml"), pseudo = dir.filePath("pseudo.yaml");
        writeFile(german, QByteArray(scenario).replace("LOCALE", "de_DE").replace("WORDING", "Restzeit: 3'"));
        writeFile(pseudo, QByteArray(scenario).replace("LOCALE", "en_XA").replace("WORDING", "[Ťímé ĺéfť: 3' one two]"));
        const StudioResult both = runStudio({"run", german, pseudo, "--jobs", "2", "--quiet", "--translations", dir.path()});
        QVERIFY2(both.status == 0, qPrintable(QString::fromUtf8(both.output) + both.errors));
        const StudioResult without = runStudio({"run", german, "--quiet"});
        QCOMPARE(without.status, 1);
        QVERIFY2(without.output.contains("found \"Time left: 3'\""), without.output.constData());
    }

    // A language with a file must translate every text: each element showing a text the file leaves
    // out (or unfinished) is a finding in that language, none in a language without a file; an
    // accepted line takes one element, not a text newly left out on another; lint.html shows a text
    // on no screen without a picture.
    void aLanguageWithAFileTranslatesEveryText()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath("device_de.ts"), tsFile("de", "Helligkeit", true));
        const QString out = dir.filePath("out");
        const QStringList lines = lint({"--translations", dir.path(), "--locales", "de_DE,fr_FR", "--out", out});
        const QStringList timeLeft = findings(lines, "untranslated", "lblTimeLeft", "de_DE");
        QCOMPARE(timeLeft.size(), 1);
        QVERIFY2(timeLeft.front().startsWith("untranslated tsClockRadioSleeptimer-tdClockRadio lblTimeLeft de_DE "),
                 qPrintable(timeLeft.front()));
        QVERIFY2(timeLeft.front().endsWith(" untranslated: \"Time left: %1'\""), qPrintable(timeLeft.front()));
        QVERIFY2(findings(lines, "untranslated", "lblPreset", "de_DE").value(0).endsWith(
                     "untranslated: \"Preset: %1\", \"Preset: AL-1\", \"Preset: SL\""),
                 qPrintable(lines.join('\n')));
        QCOMPARE(findings(lines, "untranslated", "lblVolume", "de_DE").value(0).section(' ', 1, 1), QString("-"));
        QCOMPARE(findings(lines, "untranslated", "lblBrightness", "de_DE"), QStringList());
        for (const QString &l : lines)
            QVERIFY2(!(l.startsWith("untranslated ") && l.section(' ', 3, 3) == "fr_FR"), qPrintable(l));
        QVERIFY(fileContents(out + "/lint.html").contains("untranslated <code>-</code></h2><p>Worst case: "));

        // Brightness unfinished: its element is found, the accepted line of lblTimeLeft does not take it.
        writeFile(dir.filePath("device_de.ts"), tsFile("de", "Helligkeit", false));
        writeFile(dir.filePath("accepted.txt"), "untranslated * lblTimeLeft de_DE  # said in words\n");
        const StudioResult r = runStudio({"lint", "--translations", dir.path(), "--locales", "de_DE", "--accepted",
                                          dir.filePath("accepted.txt"), "--out", out});
        QCOMPARE(r.status, 1);
        const QStringList rows = QString::fromUtf8(fileContents(out + "/findings.tsv")).split('\n');
        const auto row = [&](const QString &element) {
            for (const QString &l : rows)
                if (l.startsWith("untranslated\t") && l.section('\t', 2, 2) == element)
                    return l;
            return QString();
        };
        QVERIFY2(row("lblTimeLeft").endsWith("\tyes\tsaid in words"), qPrintable(row("lblTimeLeft")));
        QVERIFY2(row("lblBrightness").contains("untranslated: \"Brightness\"\tno\t"), qPrintable(row("lblBrightness")));
    }

    // explore draws in the locale it is given, dates and texts (from the folder given, or the one
    // the design names), and the scenario reaching each screen names that locale; a list of locales
    // is refused.
    void exploreDrawsInItsLocale()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath("device_de.ts"), tsFile("de", "Helligkeit", true));
        // A design names the folder from its own.
        QDir(dir.path()).mkpath("designs");
        writeFile(dir.filePath("designs/german.yaml"), "name: German\ntranslations: ..\n");
        const struct {
            QStringList options;
            QString brightness, date, locale;
        } rows[] = {
            {{}, "Brightness", "Monday", ""},
            {{"--locale", "de_DE", "--translations", dir.path()}, "Helligkeit", "Montag", "locale: de_DE\n"},
            {{"--locale", "de_DE"}, "Brightness", "Montag", "locale: de_DE\n"},
            {{"--locale", "de_DE", "--design", dir.filePath("designs/german.yaml")}, "Helligkeit", "Montag",
             "locale: de_DE\n"},
            {{"--locale", "en_XA"}, QString::fromUtf8("[Bŕíĝĥťñéšš one t]"), "Monday", "locale: en_XA\n"},
        };
        for (const auto &row : rows) {
            QTemporaryDir out;
            const StudioResult r = runStudio(QStringList{"explore", "--quiet", "--out", out.path()} + row.options);
            QVERIFY2(r.status == 0, qPrintable(r.errors));
            const QString elements = QString::fromUtf8(fileContents(out.filePath("elements.tsv")));
            QVERIFY2(elements.contains("\tlblBrightness\t") && elements.contains("\t" + row.brightness + "\t"),
                     qPrintable(row.options.join(' ')));
            QVERIFY2(elements.contains("\tlblDate\t") && elements.contains("\t" + row.date + ", "), qPrintable(row.options.join(' ')));
            const QByteArray scenario = fileContents(out.filePath("scenarios/tsDisplay-tdBrightness.yaml"));
            QCOMPARE(scenario.contains("locale:"), !row.locale.isEmpty());
            QVERIFY(scenario.contains(row.locale.toUtf8()));
        }
        const StudioResult list = runStudio({"explore", "--out", dir.filePath("x"), "--locale", "de_DE,fr_FR"});
        QCOMPARE(list.status, 2);
        QVERIFY2(list.errors.contains("--locale takes one locale"), qPrintable(list.errors));
    }

    // en_XA needs no file: its longer wording is clipped where the built-in one fits, its
    // placeholders filled in with the device's numbers.
    void thePseudoLocaleShowsLongerTexts()
    {
        const QStringList lines = lint({"--locales", "en_XA,en_US"});
        const QStringList pseudo = findings(lines, "clipped", "lblTimeLeft", "en_XA");
        QCOMPARE(pseudo.size(), 1);
        QVERIFY2(pseudo.front().contains(QString::fromUtf8("\"[Ťímé ĺéfť: 60' one two]\" reaches ")), qPrintable(pseudo.front()));
        QCOMPARE(findings(lines, "clipped", "lblTimeLeft", "en_US"), QStringList());
        QCOMPARE(findings(lines, "clipped", "lblBrightness", "en_XA").size(), 1);
        QCOMPARE(findings(lines, "clipped", "lblBrightness", "en_US"), QStringList());
    }
};

HP_TEST_MAIN(TestDeviceTranslations)

} // namespace test_device_translations

#include "test_device_translations.moc"
