// Progress as a person at a terminal sees it, each command a fresh process with its standard error
// on a pseudo-terminal: redrawn in place, cut to the terminal's width, none with --quiet or off a
// terminal; Ctrl+C ending a lint with the report of the visits made.
#include "test_main.h"
#include "studio_command.h"
#include "terminal_run.h"

#include <QTemporaryDir>
#include <csignal>

namespace test_terminal_progress {

namespace {

const QByteArray kADayAndAnHour = "name: A night and an hour\nstart: \"2026-12-18 07:29:40\"\nsteps:\n"
                                  "  - wait: 25h\n"
                                  "  - expect: {state: tsClock}\n";

// The lines drawn in place, each after the terminal's erase-line sequence.
QStringList progressLines(const QByteArray &screen)
{
    QStringList lines;
    for (const QByteArray &piece : screen.split('\r')) {
        const QString line = QString::fromUtf8(piece.mid(3)).section('\n', 0, 0);
        if (piece.startsWith("\033[K") && !line.isEmpty())
            lines << line;
    }
    return lines;
}

} // namespace

class TestTerminalProgress : public QObject {
    Q_OBJECT
private slots:
    void runShowsItsScenariosAndItsWaits_data()
    {
        QTest::addColumn<QString>("jobs");
        QTest::newRow("one process") << "1";
        QTest::newRow("two workers") << "2";
    }

    void runShowsItsScenariosAndItsWaits()
    {
        QFETCH(QString, jobs);
        QTemporaryDir dir;
        const QString first = dir.filePath("first.yaml"), second = dir.filePath("second.yaml");
        writeFile(first, kADayAndAnHour);
        writeFile(second, kADayAndAnHour);
        TerminalRun run({"run", "--jobs", jobs, first, second});
        QCOMPARE(run.finish(), 0);
        const QStringList lines = progressLines(run.screen);
        // Two workers show both scenarios, each where it is, on one line.
        const QString firstDay = QString("%1:4: waiting, 1 of 2 virtual days").arg(first);
        QVERIFY2(lines.filter(QRegularExpression("^\\[[01]/2\\] ")).filter(firstDay).size() >= 1, qPrintable(lines.join('\n')));
        QVERIFY(lines.filter(QRegularExpression("^\\[[01]/2\\] ")).filter(second + ":4: waiting, 1 of 2 virtual days").size() >= 1);
        if (jobs == "2")
            QVERIFY(run.screen.contains(QString("\r\033[K[0/2] %1; %2").arg(first, second).toUtf8()));
        QVERIFY(run.output.contains("2 passed, 0 failed"));
        QVERIFY(!run.output.contains("\033"));   // standard output is no terminal: no progress there

        if (jobs != "1")
            return;
        TerminalRun quiet({"run", "--jobs", jobs, "--quiet", first, second});
        QCOMPARE(quiet.finish(), 0);
        QVERIFY2(!quiet.screen.contains("virtual days") && !quiet.screen.contains("\033[K"), quiet.screen.constData());

        const StudioResult piped = runStudio({"run", "--jobs", jobs, first, second});
        QCOMPARE(piped.status, 0);
        QVERIFY(!piped.errors.contains("virtual days") && !piped.errors.contains("\033[K"));
    }

    // A line wider than the terminal would wrap, and the next could not be drawn over it.
    void aNarrowTerminalGetsItsLinesCut()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("a-scenario-with-a-rather-long-name-for-a-narrow-terminal.yaml");
        writeFile(file, kADayAndAnHour);
        TerminalRun run({"run", file}, 40);
        QCOMPARE(run.finish(), 0);
        const QStringList lines = progressLines(run.screen);
        QVERIFY(!lines.isEmpty());
        for (const QString &line : lines) {
            QVERIFY2(line.size() <= 39, qPrintable(line));
            QVERIFY(line.endsWith(QChar(0x2026)));
        }
    }

    void exploreAndReviewShowHowFarTheyAre()
    {
        QTemporaryDir dir;
        TerminalRun explore({"explore", "--out", dir.filePath("storyboard")});
        QCOMPARE(explore.finish(), 0);
        QVERIFY2(progressLines(explore.screen).filter(QRegularExpression("^explore: \\d+ screens found, \\d+ to visit$")).size() > 1,
                 explore.screen.constData());
        QVERIFY(progressLines(explore.screen).filter("explore: writing the storyboard").size() == 1);

        TerminalRun review({"review", dir.filePath("storyboard"), dir.filePath("storyboard")});
        QCOMPARE(review.finish(), 0);
        QVERIFY2(progressLines(review.screen).contains("review: [0/18] tsClock-tdClock"), review.screen.constData());
    }

    // Ctrl+C in a long lint: the findings and the report of the visits made, and status 130.
    void ctrlCEndsALintWithWhatItChecked()
    {
        QTemporaryDir dir;
        TerminalRun lint({"lint", "--locales", "en_US,en_GB,fr_FR,de_DE,es_ES,it_IT,nl_NL,pt_BR,pl_PL,ru_RU", "--out",
                          dir.path()});
        QVERIFY2(lint.waitFor("[2/"), lint.screen.constData());
        ::kill(pid_t(lint.process.processId()), SIGINT);
        QCOMPARE(lint.finish(), 130);
        QVERIFY2(lint.screen.contains("visits not made"), lint.screen.constData());
        const QByteArray report = fileContents(dir.filePath("lint.html"));
        QVERIFY2(report.contains("visits not made"), report.left(600).constData());
    }
};

HP_TEST_MAIN(TestTerminalProgress)

} // namespace test_terminal_progress

#include "test_terminal_progress.moc"
