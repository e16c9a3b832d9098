// `lint` as a designer runs it, each a fresh process: finding lines, the report, the accepted file
// in the output's own form, the project's accepted figures against a date no one can read, a way
// back past the design's limit, --update, the user's locale by default, and exit status 2 for bad usage.
#include "test_main.h"
#include "studio_command.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace test_lint_command {

namespace {

struct Result {
    int status = -1;
    QStringList lines;                       // standard output
    QString errors;
};

// In the user's language `language`.
Result studio(const QStringList &args, const QString &language = "fr_FR.UTF-8")
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LC_ALL", language);
    const StudioResult r = runStudio(args, env);
    return {r.status, QString::fromUtf8(r.output).split('\n', Qt::SkipEmptyParts), r.errors};
}

// The lowest contrast ratio of `element`'s finding lines: "... is 1.83 : 1, below ...".
QString lowestRatio(const QStringList &lines, const QString &element)
{
    static const QRegularExpression ratio(" is (\\d+\\.\\d\\d) : 1, ");
    QString lowest;
    for (const QString &line : lines) {
        const QString r = ratio.match(line).captured(1);
        if (line.startsWith("contrast ") && line.section(' ', 2, 2) == element && !r.isEmpty()
            && (lowest.isEmpty() || r.toDouble() < lowest.toDouble()))
            lowest = r;
    }
    return lowest;
}

} // namespace

class TestLintCommand : public QObject {
    Q_OBJECT
private slots:
    void aFaultIsFoundReportedAndAccepted()
    {
        QTemporaryDir dir;
        const QString design = dir.filePath("design.yaml");
        writeFile(design, "texts:\n  \"Preset: SL\": \"Préréglage : minuterie de sommeil\"\n");
        Result r = studio({"lint", "--design", design, "--locales", "fr_FR,de_DE", "--out", dir.filePath("report")});
        QVERIFY2(r.status == 1, qPrintable(r.errors));
        const QString fault = "clipped tsClockRadioSleeptimer-tdClockRadio lblPreset fr_FR ";
        const auto found = std::find_if(r.lines.begin(), r.lines.end(), [&](const QString &l) { return l.startsWith(fault); });
        QVERIFY2(found != r.lines.end(), qPrintable(r.lines.join('\n')));
        QVERIFY2(found->section(' ', 4, 4).contains('@'), qPrintable(*found));          // the condition
        QVERIFY2(found->section(' ', 5).startsWith("cut by its own size: \"Préréglage"), qPrintable(*found));

        const QStringList rows = QString::fromUtf8(fileContents(dir.filePath("report/findings.tsv"))).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(rows.size(), r.lines.size() + 1);
        QCOMPARE(rows.first(), QString("rule\tscreen\telement\tlocale\tcondition\twhat\taccepted\treason"));
        const QByteArray html = fileContents(dir.filePath("report/lint.html"));
        QVERIFY(html.contains("<code>lblPreset</code>"));
        // The worst case's picture, the preset line of the radio area (376, 48 on the screen) boxed in red.
        const QImage picture(dir.filePath("report/pictures/clipped-lblPreset.png"));
        QCOMPARE(picture.size(), QSize(481, 329));
        int boxed = 0;
        for (int y = 50; y < 60; ++y)
            boxed += picture.pixel(375, y) == qRgb(255, 0, 0) ? 1 : 0;
        QCOMPARE(boxed, 10);

        // Every line, its condition left out, is an accepted finding.
        QByteArray accepted = "# all of them\n";
        for (const QString &line : r.lines) {
            QStringList words = line.split(' ');
            words.removeAt(4);
            accepted += words.join(' ').toUtf8() + "  # accepted for the test\n";
        }
        writeFile(dir.filePath("accepted.txt"), accepted);
        r = studio({"lint", "--design", design, "--locales", "fr_FR,de_DE", "--accepted", dir.filePath("accepted.txt")});
        QVERIFY2(r.status == 0, qPrintable(r.errors));
        QVERIFY2(r.errors.contains(" 0 not accepted"), qPrintable(r.errors));
    }

    // The date in #6e6e6e on a #6d6d6d bottom line (1.01 : 1) passes no more for a contrast accepted at its
    // figure; the built-in design still passes, and a file of lines without figures still accepts all.
    void theProjectsFiguresFailADateNoOneCanRead()
    {
        QTemporaryDir dir;
        const QString design = dir.filePath("grey-date.yaml");
        writeFile(design, "elements:\n  lblDate: {font: {colour: \"#6e6e6e\"}}\n  pnBottomLine: {background: \"#6d6d6d\"}\n");
        const QString accepted = HP_LINT_DIR "/accepted.txt";
        Result r = studio({"lint", "--design", design, "--locales", "en_US", "--accepted", accepted});
        QVERIFY2(r.status == 1, qPrintable(r.errors));
        static const QRegularExpression worse("^contrast \\S+ lblDate en_US \\S+ too little contrast: .* is 1\\.01 : 1, "
                                              ".*, accepted down to \\d+\\.\\d\\d : 1$");
        QVERIFY2(!r.lines.filter(worse).isEmpty(), qPrintable(r.lines.join('\n')));
        QVERIFY2(r.errors.contains(" worse than their accepted figure)"), qPrintable(r.errors));

        r = studio({"lint", "--locales", "en_US", "--accepted", accepted});
        QVERIFY2(r.status == 0, qPrintable(r.errors));

        // The same lines without their figures, as the file was before them, accept the unreadable date.
        const QString old = dir.filePath("old-accepted.txt");
        const QString withoutFigures =
            QString::fromUtf8(fileContents(accepted)).replace(QRegularExpression(" (>=|<=)[0-9.]+(px)?(?=  #)"), "");
        for (const QString &line : withoutFigures.split('\n'))
            QVERIFY2(line.startsWith('#') || !line.contains(QRegularExpression("[<>]=")), qPrintable(line));
        writeFile(old, withoutFigures.toUtf8());
        r = studio({"lint", "--design", design, "--locales", "en_US", "--accepted", old});
        QVERIFY2(r.status == 0, qPrintable(r.errors));
    }

    // A design's limit on the way back to the clock: each way past it is a finding (status 1) until a
    // line accepts it at its figure (status 0); a key map that makes one longer than that figure makes
    // it worse, and not accepted again.
    void aLongWayIsFoundAcceptedAndWorseAgain()
    {
        QTemporaryDir dir;
        const QString design = dir.filePath("strict.yaml"), accepted = dir.filePath("accepted.txt");
        const QByteArray limits = "limits: {back: 3}   # three presses home from anywhere\n";
        writeFile(design, "name: strict\n" + limits);
        const QByteArray project = fileContents(HP_LINT_DIR "/accepted.txt");
        writeFile(accepted, project);
        const QStringList run = {"lint", "--design", design, "--locales", "en_US", "--accepted", accepted};
        const auto longWays = [](const QStringList &lines) {
            QStringList out;
            for (const QString &line : lines.filter(QRegularExpression("^long-way ")))
                out << line.section(' ', 1, 3) + " " + line.section(' ', 5);
            return out;
        };
        const QString kind = " more presses than the design allows: ";
        Result r = studio(run + QStringList{"--out", dir.filePath("report")});
        QVERIFY2(r.status == 1, qPrintable(r.errors));
        QCOMPARE(longWays(r.lines),
                 QStringList({"tsClockAlarm1-tdMinute back *" + kind + "back:tsClockAlarm1-tdMinute takes 4 presses, "
                                                                       "the design allows 3",
                              "tsClockAlarm2-tdHour back *" + kind + "back:tsClockAlarm2-tdHour takes 4 presses, "
                                                                     "the design allows 3",
                              "tsClockAlarm2-tdMinute back *" + kind + "back:tsClockAlarm2-tdMinute takes 5 presses, "
                                                                       "the design allows 3"}));
        QVERIFY2(r.errors.contains(" 3 not accepted"), qPrintable(r.errors));   // the project accepts the rest
        const QString tsv = QString::fromUtf8(fileContents(dir.filePath("report/findings.tsv")));
        QCOMPARE(tsv.split('\n').filter(QRegularExpression("^long-way\t[^\t]+\tback\t\\*\t.*\tno\t$")).size(), 3);
        QVERIFY(fileContents(dir.filePath("report/lint.html")).contains("<h2>long-way <code>back</code></h2>"));

        writeFile(accepted, project + "long-way * back * more presses than the design allows <=5presses  # deep editors\n");
        r = studio(run);
        QVERIFY2(r.status == 0, qPrintable(r.errors));

        // Alarm 1's page goes on to alarm 2 with DOWN too, as with UP: home is by the display page now,
        // 3 presses from the page, 6 from its minute editor.
        QByteArray rewired = runStudio({"design", "export"}).output;
        const QByteArray row = "{on: {states: [tsClockAlarm1], displays: [tdAlarm]}, key: DOWN, do: alarm1ToClock}";
        QCOMPARE(rewired.count(row), 1);
        rewired.replace(row, QByteArray(row).replace("alarm1ToClock", "alarm1ToAlarm2"));
        writeFile(design, rewired + limits);
        r = studio(run);
        QVERIFY2(r.status == 1, qPrintable(r.errors));
        QVERIFY2(longWays(r.lines).contains("tsClockAlarm1-tdMinute back *" + kind + "back:tsClockAlarm1-tdMinute takes 6 "
                                            "presses, the design allows 3, accepted up to 5 presses"),
                 qPrintable(r.lines.join('\n')));
        QVERIFY2(r.errors.contains(" 1 not accepted (1 worse than their accepted figure)"), qPrintable(r.errors));
    }

    // --update gives the matched lines the run's worst figures and keeps every other byte; what no line
    // matches stays new, with status 1; a second update changes nothing.
    void anUpdateTakesTheRunsFiguresAndStaysACheck()
    {
        QTemporaryDir dir;
        const QString accepted = dir.filePath("accepted.txt");
        const QByteArray before = "# Kept as written.\n"
                                  "contrast * lblDate * too little contrast >=9.00  # a figure too strict\n"
                                  "\n"
                                  "contrast * lblHourMinute *  # a line from before figures\n"
                                  "overlap * lblSD/lblAlarm2 *  # matches nothing\n";
        writeFile(accepted, before);
        Result r = studio({"lint", "--locales", "en_US", "--accepted", accepted, "--update"});
        QVERIFY2(r.status == 1, qPrintable(r.errors));
        const QString date = lowestRatio(r.lines, "lblDate"), time = lowestRatio(r.lines, "lblHourMinute");
        QVERIFY2(!date.isEmpty() && !time.isEmpty(), qPrintable(r.lines.join('\n')));
        const QByteArray after = QByteArray(before)
                                     .replace(">=9.00", ">=" + date.toUtf8())
                                     .replace("lblHourMinute *  #", "lblHourMinute * >=" + time.toUtf8() + "  #");
        QCOMPARE(fileContents(accepted), after);
        for (const QString &said : {accepted + ":2: >=" + date + ", was >=9.00", accepted + ":4: >=" + time + ", was any figure",
                                    accepted + ":5: matches no finding",
                                    QString("add each finding no line matches to ") + accepted})
            QVERIFY2(r.errors.contains(said), qPrintable(said + " not in\n" + r.errors));
        // Judged by the file as written: the date is accepted at its new figure, the day list is not.
        QVERIFY(r.lines.filter(" accepted down to ").isEmpty());
        QVERIFY2(!r.lines.filter(QRegularExpression("^clipped \\S+ rgAlarmDays ")).isEmpty(), qPrintable(r.lines.join('\n')));

        r = studio({"lint", "--locales", "en_US", "--accepted", accepted, "--update"});
        QCOMPARE(r.status, 1);
        QCOMPARE(fileContents(accepted), after);
        QVERIFY2(!r.errors.contains(", was "), qPrintable(r.errors));
    }

    void theUsersLocaleIsTheDefault()
    {
        const Result r = studio({"lint"}, "de_DE.UTF-8");
        QVERIFY2(r.status == 1, qPrintable(r.errors));   // the built-in design's findings, none accepted
        QVERIFY(!r.lines.isEmpty());
        for (const QString &line : r.lines)   // the interaction rules' findings are in no locale
            QCOMPARE(line.section(' ', 3, 3), QString(line.startsWith("idle-key ") ? "*" : "de_DE"));
        QVERIFY2(r.errors.contains("(1 locale)"), qPrintable(r.errors));
    }

    void badUsageIsExitStatusTwo_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("error");
        QTest::newRow("shard zero") << QStringList{"lint", "--shard", "0/2"} << "--shard takes K/N";
        QTest::newRow("shard past the parts") << QStringList{"lint", "--shard", "3/2"} << "--shard takes K/N";
        QTest::newRow("unknown locale") << QStringList{"lint", "--locales", "fr_FR,xx_NOPE"} << "no locale 'xx_NOPE'";
        QTest::newRow("no accepted file") << QStringList{"lint", "--accepted", "/nonexistent/accepted.txt"}
                                          << "/nonexistent/accepted.txt: cannot be read";
        QTest::newRow("a file named") << QStringList{"lint", "design.yaml"} << "lint takes no files";
        QTest::newRow("update without a file") << QStringList{"lint", "--update"}
                                               << "lint: --update rewrites the file of --accepted; give one";
        QTest::newRow("update of a shard") << QStringList{"lint", "--accepted", HP_LINT_DIR "/accepted.txt", "--update",
                                                          "--shard", "1/2"}
                                           << "lint: --update takes the figures of the whole run, not of a shard";
    }

    void badUsageIsExitStatusTwo()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, error);
        const Result r = studio(args);
        QCOMPARE(r.status, 2);
        QVERIFY2(r.errors.contains(error), qPrintable(r.errors));
        QVERIFY(r.lines.isEmpty());
    }
};

HP_TEST_MAIN(TestLintCommand)

} // namespace test_lint_command

#include "test_lint_command.moc"
