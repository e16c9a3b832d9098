// The design on the command line, each command a fresh process: the export draws what no design
// draws, --design reaches run and explore, and a file with an error stops before anything runs.
#include "test_main.h"
#include "studio_command.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace test_design_command {

// Drives the studio binary as a user would from a shell: the tests write YAML into a temporary
// folder, run a command on it, and compare exit status, standard output, standard error and the
// files left behind. Texts are mostly compared whole, so a changed message, line or column fails
// here. The two table-driven tests name files by upper-case placeholders, which the test body
// swaps for real paths once its folder exists. The window test alone handles its own process,
// because it has to read from the window while it runs and then end it.
class TestDesignCommand : public QObject {
    Q_OBJECT
private slots:
    // Explores twice, once with no design and once with the exported one, and asks for the same
    // files byte for byte. The export is therefore held to be complete: a value it left out or
    // rounded would show as a differing picture.
    void theExportExploresAsTheBuiltInDesign()
    {
        QTemporaryDir dir;
        const QString design = dir.filePath("design.yaml");
        StudioResult r = runStudio({"design", "export", "--out", design});
        QVERIFY2(r.status == 0, qPrintable(r.errors));
        // Without --out the export goes to standard output, and must be the same bytes as the
        // file.
        QCOMPARE(runStudio({"design", "export"}).output, fileContents(design));

        r = runStudio({"explore", "--out", dir.filePath("without")});
        QVERIFY2(r.status == 0, qPrintable(r.errors));
        r = runStudio({"explore", "--design", design, "--out", dir.filePath("with")});
        QVERIFY2(r.status == 0, qPrintable(r.errors));
        // QDir sorts by name unless told otherwise, so the two folders' lists can be compared
        // directly.
        const QStringList screens = QDir(dir.filePath("without")).entryList({"ts*.png"});
        // A lower bound, so that an empty or cut-short exploration cannot pass by having nothing
        // to compare in the loop below.
        QVERIFY(screens.size() >= 17);
        QCOMPARE(QDir(dir.filePath("with")).entryList({"ts*.png"}), screens);
        for (const QString &screen : screens)
            QVERIFY2(fileContents(dir.filePath("with/" + screen)) == fileContents(dir.filePath("without/" + screen)),
                     qPrintable(screen));
        // Pictures alone would not show a key that leads somewhere else, so the transitions and
        // the map are compared too.
        QCOMPARE(fileContents(dir.filePath("with/transitions.md")), fileContents(dir.filePath("without/transitions.md")));
        QCOMPARE(fileContents(dir.filePath("with/state-map.dot")), fileContents(dir.filePath("without/state-map.dot")));
    }

    // A row put before the export's own that makes the clock's ENTER do nothing: --design says the row
    // it hides, at its line, and explores all the same, without the sleep timer.
    void aDesignOfKeysReachesTheCommands()
    {
        QTemporaryDir dir;
        const QString design = dir.filePath("design.yaml");
        QByteArray yaml = runStudio({"design", "export"}).output;
        const QByteArray keys = "keys:  # the first row that matches a (State, Display, key) wins\n";
        // QByteArray::replace changes nothing when the text is not found, so a reworded header in
        // the export has to fail here and not further down.
        QVERIFY2(yaml.contains(keys), yaml.constData());
        yaml.replace(keys, keys + "  - {on: {states: [tsClock]}, key: ENTER, do: nothing}\n");
        writeFile(design, yaml);
        const QList<QByteArray> lines = yaml.split('\n');
        const auto lineOf = [&](const QByteArray &row) { return int(lines.indexOf("  - " + row)) + 1; };
        const int line = lineOf("{on: {states: [tsClock]}, key: ENTER, do: nothing}");
        const int hidden = lineOf("{on: {states: [tsClock]}, key: ENTER, do: enterSleepTimer}");
        QVERIFY(line > 0 && hidden > line);
        const StudioResult r = runStudio({"explore", "--design", design, "--out", dir.filePath("out"), "--quiet"});
        QCOMPARE(r.status, 0);
        // The place is that of the hidden row, not of the row that hides it. Column 5 is its
        // opening brace, after the four characters of "  - ".
        QCOMPARE(r.errors, QString("%1:%2:5: warning: this row never runs: the rows on line %3 take ENTER wherever it "
                                   "holds\n").arg(design).arg(hidden).arg(line));
        // The clock's picture shows that the exploration ran; without it, the missing sleep timer
        // picture would prove nothing.
        QVERIFY(QFile::exists(dir.filePath("out/tsClock-tdClock.png")));
        QVERIFY(!QFile::exists(dir.filePath("out/tsClockRadioSleeptimer-tdClockRadio.png")));
    }

    // Every action a key map may run, a line each with what it does; the device's map runs none other.
    void designActionsListsEachActionWithWhatItDoes()
    {
        const StudioResult r = runStudio({"design", "actions"});
        QCOMPARE(r.status, 0);
        const QStringList lines = QString::fromUtf8(r.output).split('\n', Qt::SkipEmptyParts);
        QStringList names;
        for (const QString &line : lines) {
            const QStringList words = line.split(' ', Qt::SkipEmptyParts);
            // A name and at least two words about it: "nothing does nothing" is the shortest that
            // passes.
            QVERIFY2(words.size() >= 3, qPrintable(line));
            QVERIFY2(!names.contains(words[0]), qPrintable(line));
            names << words[0];
        }
        QVERIFY(!lines.filter(QRegularExpression("^enterSleepTimer +opens the sleep timer")).isEmpty());
        QVERIFY(!lines.filter(QRegularExpression("^nothing +does nothing")).isEmpty());
        const QByteArray exported = runStudio({"design", "export"}).output;
        // Takes the name only where the closing brace follows it, so "do: enterSleepTimer}" gives
        // enterSleepTimer. A row with another entry after its action would not be matched.
        const QRegularExpression used("do: (\\w+)\\}");
        for (auto it = used.globalMatch(QString::fromUtf8(exported)); it.hasNext();) {
            const QString action = it.next().captured(1);
            QVERIFY2(names.contains(action), qPrintable(action));
        }
    }

    void aDesignReachesTheScenarios()
    {
        QTemporaryDir dir;
        // The key is the built-in wording with its %1 still in it, and the new wording keeps the
        // %1 for the minutes: 60 gives "Reste : 60'", which the scenario expects.
        writeFile(dir.filePath("french.yaml"), "texts:\n  \"Time left: %1'\": \"Reste : %1'\"\n");
        writeFile(dir.filePath("sleep.yaml"), "name: Sleep timer in French\n"
                                          "start: \"2026-12-16 23:00:00\"\n"
                                          "steps:\n"
                                          "  - press: ENTER\n"
                                          "  - expect: {caption: {lblTimeLeft: \"Reste : 60'\"}}\n");
        StudioResult r = runStudio({"run", "--design", dir.filePath("french.yaml"), dir.filePath("sleep.yaml"), "--out",
                           dir.filePath("french")});
        QVERIFY2(r.status == 0 && r.output.contains("1 passed, 0 failed"), r.output.constData());
        // The same scenario without the design must fail on the English caption, which shows that
        // the French one came from --design.
        r = runStudio({"run", dir.filePath("sleep.yaml"), "--out", dir.filePath("built-in")});
        QVERIFY2(r.status == 1 && r.output.contains("found \"Time left: 60'\""), r.output.constData());
    }

    void aDesignWithAnErrorStopsTheCommand_data()
    {
        // OUT and SCENARIO stand for paths in a folder that is made only when the test itself
        // runs, once for each row.
        QTest::addColumn<QStringList>("args");
        QTest::newRow("explore") << QStringList{"explore", "--out", "OUT"};
        QTest::newRow("run") << QStringList{"run", "SCENARIO"};
    }

    void aDesignWithAnErrorStopsTheCommand()
    {
        QFETCH(QStringList, args);
        QTemporaryDir dir;
        const QString bad = dir.filePath("bad.yaml");
        writeFile(bad, "elements:\n  lblDate: {font: {size: big}}\n  lblSD: {visible: maybe}\n");
        writeFile(dir.filePath("scenario.yaml"), "name: x\nstart: \"2026-12-16 23:00:00\"\nsteps:\n  - press: UP\n");
        // The match is case-sensitive, so OUT becomes the path while the option --out stays as it
        // is.
        args.replaceInStrings("OUT", dir.filePath("out")).replaceInStrings("SCENARIO", dir.filePath("scenario.yaml"));
        const StudioResult r = runStudio(args << "--design" << bad);
        QCOMPARE(r.status, 2);
        QVERIFY2(r.errors.contains(bad + ":2:26: font.size must be a whole number"), qPrintable(r.errors));
        QVERIFY2(r.errors.contains(bad + ":3:20: visible must be one of"), qPrintable(r.errors));
        QVERIFY(!QDir(dir.filePath("out")).exists());
    }

    // `design check`: every error on standard error, a line each; a clean file is a line on
    // standard output; status 2 for errors, a file it cannot read and bad usage.
    void designCheckListsEveryError_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("errors");
        QTest::newRow("three errors") << QStringList{"check", "BAD"} << 2 << ""
                                      << "BAD:2:1: a tab in the indentation: YAML indents with spaces only\n"
                                         "BAD:2:2: there is no element 'lblDat' on the screen pages; did you mean "
                                         "lblDate?\n"
                                         "BAD:3:20: the wording of \"Vol: %1\" adds %2, which the device never "
                                         "fills in\n";
        QTest::newRow("no errors") << QStringList{"check", "GOOD"} << 0 << "GOOD: no errors\n" << "";
        // One bad file makes the status 2 for the whole command, yet the good file still gets its
        // line.
        QTest::newRow("both") << QStringList{"check", "GOOD", "TWICE"} << 2 << "GOOD: no errors\n"
                              << "TWICE:3:3: 'lblSD' is named twice; first on line 2\n";
        // A warning is not an error: the status stays 0 and the file still counts as having no
        // errors.
        QTest::newRow("a hidden row") << QStringList{"check", "HIDDEN"} << 0 << "HIDDEN: no errors\n"
                                      << "HIDDEN:3:5: warning: this row never runs: the rows on line 2 take ENTER "
                                         "wherever it holds\n";
        QTest::newRow("no such file") << QStringList{"check", "MISSING"} << 2 << ""
                                      << "MISSING:1:1: cannot be read: No such file or directory\n";
        QTest::newRow("no file named") << QStringList{"check"} << 2 << ""
                                       << "design: the command is \"design export [--out FILE]\", \"design check "
                                          "FILE...\" or \"design actions\"\n";
        QTest::newRow("--out") << QStringList{"check", "GOOD", "--out", "GOOD"} << 2 << ""
                               << "design: the command is \"design export [--out FILE]\", \"design check "
                                  "FILE...\" or \"design actions\"\n";
    }

    void designCheckListsEveryError()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, output);
        QFETCH(QString, errors);
        QTemporaryDir dir;
        const std::pair<const char *, QByteArray> files[] = {
            {"BAD", "elements:\n\tlblDat: {visible: false}\ntexts: {\"Vol: %1\": \"%1 / %2\"}\n"},
            {"GOOD", "elements:\n  lblDate: {font: {size: 24}}\n"},
            {"TWICE", "elements:\n  lblSD: {visible: false}\n  lblSD: {}\n"},
            {"HIDDEN", "keys:\n  - {on: {states: [tsClock]}, key: ENTER, do: nothing}\n"
                       "  - {on: {states: [tsClock]}, key: ENTER, do: enterSleepTimer}\n"},
            {"MISSING", QByteArray()},
        };
        // Swaps each placeholder for its path in the arguments and in both expected texts. File
        // names are in lower case so that a later placeholder cannot match a name already put in.
        // MISSING has a null text, as opposed to an empty one: its path is filled in but no file
        // is written.
        for (const auto &[name, text] : files) {
            const QString path = dir.filePath(QString(name).toLower() + ".yaml");
            if (!text.isNull())
                writeFile(path, text);
            args.replaceInStrings(name, path);
            output.replace(name, path);
            errors.replace(name, path);
        }
        const StudioResult r = runStudio(QStringList{"design"} + args);
        // Errors are compared before the status, so a failure shows the message and not just a
        // number.
        QCOMPARE(r.errors, errors);
        QCOMPARE(QString::fromUtf8(r.output), output);
        QCOMPARE(r.status, status);
    }

    // The window started with a design that has errors, as the desktop's menu or a shell starts it:
    // it says them on standard error and opens all the same (it shows them too: test_design_editing),
    // until it is ended as a window is.
    void theWindowOpensWithADesignThatHasErrors()
    {
        QTemporaryDir dir;
        const QString bad = dir.filePath("bad.yaml");
        writeFile(bad, "elements:\n  lblDat: {}\n  lblSD: {visible: maybe}\n");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Offscreen needs no display, and the configuration folder of its own keeps the user's
        // settings out of the test.
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
        QProcess window;
        window.setProcessEnvironment(env);
        // waitForReadyRead watches the current read channel only, which is standard output by
        // default; the errors would not wake it.
        window.setReadChannel(QProcess::StandardError);
        window.start(HP_STUDIO_BINARY, {"--workspace", dir.filePath("workspace"), "--design", bad});
        const QString second = bad + ":3:20: visible must be one of: false, true\n";
        QString errors;
        // The text may arrive in pieces, so it is gathered until the last expected line is whole.
        // The loop also ends if the process does, or after a minute of silence.
        while (!errors.contains(second) && window.waitForReadyRead(60000))
            errors += QString::fromUtf8(window.readAllStandardError());
        QVERIFY2(errors.contains(bad + ":2:3: there is no element 'lblDat' on the screen pages; did you mean "
                                       "lblDate?\n" + second),
                 qPrintable(errors));
        // On Unix this is SIGTERM, which would end an unprepared process as a crash. A normal exit
        // with code 0 means the window took the signal and closed itself.
        window.terminate();
        QVERIFY(window.waitForFinished(60000));
        QCOMPARE(window.exitStatus(), QProcess::NormalExit);
        QCOMPARE(window.exitCode(), 0);
    }

    // Past fifty errors, how many more: the first fifty are enough to begin with.
    void aFileOfManyErrorsListsFiftyAndCountsTheRest()
    {
        QTemporaryDir dir;
        QByteArray yaml = "elements:\n";
        for (int i = 0; i < 60; ++i)
            yaml += "  lblNothing" + QByteArray::number(i) + ": {}\n";
        writeFile(dir.filePath("many.yaml"), yaml);
        const StudioResult r = runStudio({"design", "check", dir.filePath("many.yaml")});
        QCOMPARE(r.status, 2);
        const QStringList lines = r.errors.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 51);
        QVERIFY2(lines[49].startsWith(dir.filePath("many.yaml") + ":51:3: there is no element 'lblNothing49'"),
                 qPrintable(lines[49]));
        QCOMPARE(lines[50], QString("… and 10 more"));
    }
};

HP_TEST_MAIN(TestDesignCommand)

} // namespace test_design_command

#include "test_design_command.moc"
