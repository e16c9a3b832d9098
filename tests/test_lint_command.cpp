// `lint` as a designer runs it, each a fresh process: finding lines, the report, the accepted file
// in the output's own form, the user's locale by default, and exit status 2 for bad usage.
#include "test_main.h"
#include "studio_command.h"

#include <QDir>
#include <QImage>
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
        QCOMPARE(rows.first(), QString("rule\tscreen\telement\tlocale\tcondition\twhat\taccepted"));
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

    void theUsersLocaleIsTheDefault()
    {
        const Result r = studio({"lint"}, "de_DE.UTF-8");
        QVERIFY2(r.status == 1, qPrintable(r.errors));   // the built-in design's findings, none accepted
        QVERIFY(!r.lines.isEmpty());
        for (const QString &line : r.lines)
            QCOMPARE(line.section(' ', 3, 3), QString("de_DE"));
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
