// Where a command cannot write, each a fresh process: every output folder and file is refused before
// any work with status 2, its path and the system's reason, and nothing on standard output; a write
// that fails later is status 2 without the success line; accept wants a storyboard or --new.
// Root writes anywhere, so where the tests run as root the studio runs as nobody.
#include "test_main.h"
#include "studio_command.h"

#include <QDir>
#include <QTemporaryDir>

namespace test_command_outputs {

namespace {

const QByteArray kPasses = "name: The clock at the start\nstart: \"2026-12-18 07:29:40\"\nsteps:\n"
                           "  - expect: {state: tsClock, display: tdClock}\n";
const QByteArray kScreenshot = "name: A picture of the clock\nstart: \"2026-12-18 07:29:40\"\nsteps:\n"
                               "  - screenshot: clock\n";

// As a user who may not write a folder that its mode does not let them, whoever runs the tests.
StudioResult runAsUser(const QStringList &args) { return runStudioAsUser(args, plainEnvironment()); }

const QFile::Permissions kReadOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                     QFile::ReadOther | QFile::ExeOther;

// What the cases write into or read: a folder no one but root may write, a storyboard in one, a
// file where a folder should be, a scenario; the user may read all of it.
struct Places {
    QTemporaryDir dir;
    QString locked = dir.filePath("locked"), lockedStoryboard = dir.filePath("locked-storyboard");
    QString file = dir.filePath("a-file"), missing = dir.filePath("missing"), scenario = dir.filePath("passes.yaml");
    QString translations = dir.filePath("translations");

    Places()
    {
        QDir().mkpath(lockedStoryboard);
        QDir().mkpath(locked);
        writeFile(lockedStoryboard + "/transitions.md", "");
        writeFile(file, "");
        writeFile(scenario, kPasses);
        QDir().mkpath(translations);
        writeFile(translations + "/device_de.ts", "<TS version=\"2.1\"><context><name>Device</name></context></TS>\n");
        QFile::setPermissions(dir.path(), kReadOnly | QFile::WriteOwner);
        QFile::setPermissions(locked, kReadOnly);
        QFile::setPermissions(lockedStoryboard, kReadOnly);
    }
    ~Places()
    {
        QFile::setPermissions(locked, kReadOnly | QFile::WriteOwner);
        QFile::setPermissions(lockedStoryboard, kReadOnly | QFile::WriteOwner);
    }

    QStringList fill(const QStringList &args) const
    {
        return filled(args, {{"LOCKED_STORYBOARD", lockedStoryboard}, {"LOCKED", locked}, {"FILE", file},
                             {"MISSING", missing}, {"SCENARIO", scenario}, {"STORYBOARD", HP_STORYBOARD_DIR},
                             {"TRANSLATIONS", translations}});
    }
};

} // namespace

class TestCommandOutputs : public QObject {
    Q_OBJECT
private slots:
    void anOutputItCannotWriteIsRefusedBeforeAnyWork_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("error");
        const auto row = [](const char *name, const QStringList &args, const QString &error) {
            QTest::newRow(name) << args << error;
        };
        const QString denied = ": permission denied";
        row("run --out", {"run", "SCENARIO", "--out", "LOCKED"}, "run: cannot write into LOCKED" + denied);
        row("run --out under a file", {"run", "SCENARIO", "--out", "FILE/report"},
            "run: cannot write into FILE/report: not a directory");
        row("run --jobs 2 --out", {"run", "--jobs", "2", "SCENARIO", "SCENARIO", "--out", "LOCKED/report"},
            "run: cannot write into LOCKED/report" + denied);
        row("run --junit", {"run", "SCENARIO", "--junit", "LOCKED/results.xml"},
            "run: cannot write LOCKED/results.xml" + denied);
        row("run --junit in a missing folder", {"run", "SCENARIO", "--junit", "MISSING/results.xml"},
            "run: cannot write MISSING/results.xml: no such file or directory");
        row("explore --out", {"explore", "--out", "LOCKED/storyboard"}, "explore: cannot write into LOCKED/storyboard" + denied);
        row("compare --out", {"compare", "STORYBOARD", "STORYBOARD", "--out", "LOCKED"},
            "compare: cannot write into LOCKED" + denied);
        row("compare into the new storyboard", {"compare", "STORYBOARD", "LOCKED_STORYBOARD"},
            "compare: cannot write into LOCKED_STORYBOARD/differences" + denied);
        row("review --out", {"review", "STORYBOARD", "STORYBOARD", "--out", "LOCKED/review"},
            "review: cannot write into LOCKED/review" + denied);
        row("review into the new storyboard", {"review", "STORYBOARD", "LOCKED_STORYBOARD"},
            "review: cannot write into LOCKED_STORYBOARD/review" + denied);
        row("accept", {"accept", "LOCKED_STORYBOARD", "STORYBOARD"}, "accept: cannot write into LOCKED_STORYBOARD" + denied);
        row("accept --new under a file", {"accept", "--new", "FILE/storyboard", "STORYBOARD"},
            "accept: cannot write into FILE/storyboard: not a directory");
        row("design export --out", {"design", "export", "--out", "LOCKED/design.yaml"},
            "design: cannot write LOCKED/design.yaml" + denied);
        row("run --junit a device", {"run", "SCENARIO", "--junit", "/dev/null"},
            "run: cannot write /dev/null: not a regular file");
        row("design export --out a folder", {"design", "export", "--out", "LOCKED"}, "design: cannot write LOCKED: is a directory");
        row("lint --out", {"lint", "--locales", "fr_FR", "--out", "LOCKED/lint"}, "lint: cannot write into LOCKED/lint" + denied);
        row("texts report --out", {"texts", "report", "--translations", "TRANSLATIONS", "--out", "LOCKED"},
            "texts: cannot write into LOCKED" + denied);
        // An accepted file (here an empty one) that --update would replace, in a folder the user may not write.
        row("lint --update", {"lint", "--locales", "fr_FR", "--accepted", "LOCKED_STORYBOARD/transitions.md", "--update"},
            "lint: cannot write LOCKED_STORYBOARD/transitions.md" + denied);
    }

    void anOutputItCannotWriteIsRefusedBeforeAnyWork()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, error);
        const Places places;
        const StudioResult r = runAsUser(places.fill(args));
        QCOMPARE(r.status, 2);
        QCOMPARE(r.errors, places.fill(error.split(" ")).join(" ") + "\n");
        QCOMPARE(r.output, QByteArray());
        QVERIFY(!QFileInfo::exists(places.missing));
    }

    // The output's folder can be written, but a file or folder of the same name stands where one thing goes.
    void aWriteThatFailsLaterIsStatusTwoWithoutTheSuccessLine_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("inTheWay");     // a folder where a file goes, or a file where a folder goes
        QTest::addColumn<QString>("error");       // on standard output or error
        QTest::addColumn<QByteArray>("success");   // what the line that says it went well holds
        QTest::newRow("explore's scenarios") << QStringList{"explore", "--out", "OUT"} << "scenarios"
                                             << "explore: cannot make the folder OUT/scenarios" << QByteArray("transitions: ");
        QTest::newRow("run's report") << QStringList{"run", "SCENARIO", "--out", "OUT"} << "report.html/"
                                      << "run: cannot write OUT/report.html" << QByteArray("report: ");
        QTest::newRow("run's screenshot") << QStringList{"run", "SHOT", "--out", "OUT"} << "shot"
                                          << "FAIL SHOT:4: cannot write OUT/shot/clock.png" << QByteArray("PASS ");
        QTest::newRow("compare's difference picture") << QStringList{"compare", "STORYBOARD", "CHANGED", "--out", "OUT"}
                                                      << "tsClock-tdClock.png/"
                                                      << "compare: cannot write OUT/tsClock-tdClock.png"
                                                      << QByteArray("difference pictures: ");
    }

    void aWriteThatFailsLaterIsStatusTwoWithoutTheSuccessLine()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, inTheWay);
        QFETCH(QString, error);
        QFETCH(QByteArray, success);
        QTemporaryDir dir;
        const QString out = dir.filePath("out"), changed = dir.filePath("changed");
        QVERIFY(QDir().mkpath(out));
        if (inTheWay.endsWith('/'))
            QVERIFY(QDir().mkpath(out + "/" + inTheWay));
        else
            writeFile(out + "/" + inTheWay, "");
        writeFile(dir.filePath("passes.yaml"), kPasses);
        writeFile(dir.filePath("shot.yaml"), kScreenshot);
        QVERIFY(QDir().mkpath(changed));
        for (const QString &file : QDir(HP_STORYBOARD_DIR).entryList(QDir::Files))
            QVERIFY(QFile::copy(HP_STORYBOARD_DIR "/" + file, changed + "/" + file));
        QFile::remove(changed + "/tsClock-tdClock.png");
        QVERIFY(QFile::copy(HP_STORYBOARD_DIR "/tsWeather-tdWeather.png", changed + "/tsClock-tdClock.png"));
        const std::vector<std::pair<QString, QString>> places = {
            {"OUT", out}, {"SCENARIO", dir.filePath("passes.yaml")}, {"SHOT", dir.filePath("shot.yaml")},
            {"CHANGED", changed}, {"STORYBOARD", HP_STORYBOARD_DIR}};

        const StudioResult r = runStudio(filled(args, places));
        const QString printed = QString::fromUtf8(r.output) + r.errors;
        QCOMPARE(r.status, 2);
        QVERIFY2(printed.contains(filled(error.split(' '), places).join(' ')), qPrintable(printed));
        QVERIFY2(!printed.contains(success), qPrintable(printed));
    }

    // A mistyped folder does not become a storyboard: accept wants one there, or --new.
    void acceptWantsAStoryboardOrNew()
    {
        QTemporaryDir dir;
        const QString empty = dir.filePath("empty"), missing = dir.filePath("missing");
        QVERIFY(QDir().mkpath(empty));
        for (const QString &target : {empty, missing}) {
            const StudioResult r = runStudio({"accept", target, HP_STORYBOARD_DIR});
            QCOMPARE(r.status, 2);
            QCOMPARE(r.errors, "accept: " + target + " holds no storyboard; --new starts one there\n");
            QCOMPARE(r.output, QByteArray());
        }
        QVERIFY(QDir(empty).isEmpty());
        QVERIFY(!QFileInfo::exists(missing));

        StudioResult r = runStudio({"accept", "--new", empty, HP_STORYBOARD_DIR, "tsClock-tdClock"});
        QCOMPARE(r.status, 2);
        QVERIFY2(r.errors.startsWith("accept: --new starts a storyboard with the whole of the new one"), qPrintable(r.errors));
        QVERIFY(QDir(empty).isEmpty());

        r = runStudio({"accept", "--new", missing, HP_STORYBOARD_DIR});
        QVERIFY2(r.status == 0, qPrintable(r.errors));
        QCOMPARE(r.output, "accepted the whole storyboard into " + missing.toUtf8() + "\n");
        QCOMPARE(fileContents(missing + "/transitions.md"), fileContents(HP_STORYBOARD_DIR "/transitions.md"));
        QCOMPARE(QDir(missing).entryList({"*.png"}), QDir(HP_STORYBOARD_DIR).entryList({"*.png"}));
        // Now it holds one, and takes a screen without --new.
        r = runStudio({"accept", missing, HP_STORYBOARD_DIR, "tsClock-tdClock"});
        QVERIFY2(r.status == 0, qPrintable(r.errors));
    }
};

HP_TEST_MAIN(TestCommandOutputs)

} // namespace test_command_outputs

#include "test_command_outputs.moc"
