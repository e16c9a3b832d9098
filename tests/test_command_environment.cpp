// Each command where XDG_RUNTIME_DIR is not set (root, CI, containers), a fresh process with a temporary
// folder of its own: nothing on standard error but what the command itself has to say, and nothing
// left in the temporary folder but the pictures of failures it names, also after Ctrl+C. A warning
// that means something still gets through.
#include "test_main.h"
#include "studio_command.h"
#include "terminal_run.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <csignal>

namespace test_command_environment {

namespace {

const QByteArray kPasses = "name: The clock at the start\nstart: \"2026-12-18 07:29:40\"\nsteps:\n"
                           "  - expect: {state: tsClock, display: tdClock}\n";
const QByteArray kLong = "name: Eight years of nights\nstart: \"2026-12-18 07:29:40\"\nsteps:\n"
                         "  - wait: 3000d\n";

// A temporary folder for the studio alone, and a folder for the files it reads and writes.
struct Bare {
    QTemporaryDir temp;
    QTemporaryDir work;

    QProcessEnvironment env() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("XDG_RUNTIME_DIR");
        env.insert("TMPDIR", temp.path());
        return env;
    }
    QStringList leftInTemp() const
    {
        return QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    }
    QString file(const QString &name, const QByteArray &text) const
    {
        writeFile(work.filePath(name), text);
        return work.filePath(name);
    }
};

// The folders of the failures' pictures that the run's output names.
QStringList namedPictureFolders(const QByteArray &output)
{
    QStringList folders;
    static const QRegularExpression line("the screen at that moment: (.*)$", QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(QString::fromUtf8(output)); it.hasNext();)
        folders << QFileInfo(it.next().captured(1)).dir().dirName();
    folders.sort();
    return folders;
}

} // namespace

class TestCommandEnvironment : public QObject {
    Q_OBJECT
private slots:
    void eachCommandIsQuietAndLeavesNothingBehind_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("says");     // how the command's own lines on standard error start, if any
        QTest::newRow("run") << QStringList{"run", "PASSES"} << 0 << "";
        QTest::newRow("run in two workers") << QStringList{"run", "--jobs", "2", "PASSES", "PASSES"} << 0 << "";
        QTest::newRow("run with its report") << QStringList{"run", "PASSES", "--out", "OUT"} << 0 << "";
        QTest::newRow("explore") << QStringList{"explore", "--out", "OUT"} << 0 << "";
        QTest::newRow("compare") << QStringList{"compare", "STORYBOARD", "STORYBOARD", "--out", "OUT"} << 0 << "";
        QTest::newRow("review") << QStringList{"review", "STORYBOARD", "STORYBOARD", "--out", "OUT"} << 0 << "";
        QTest::newRow("accept") << QStringList{"accept", "--new", "OUT", "STORYBOARD"} << 0 << "";
        QTest::newRow("design export") << QStringList{"design", "export"} << 0 << "";
        QTest::newRow("lint") << QStringList{"lint", "--locales", "fr_FR", "--shard", "1/7"} << 1 << "lint: ";
    }

    void eachCommandIsQuietAndLeavesNothingBehind()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, says);
        const Bare bare;
        args.replaceInStrings(QRegularExpression("^PASSES$"), bare.file("passes.yaml", kPasses))
            .replaceInStrings(QRegularExpression("^OUT$"), bare.work.filePath("out"))
            .replaceInStrings(QRegularExpression("^STORYBOARD$"), HP_STORYBOARD_DIR);
        const StudioResult r = runStudio(args, bare.env());
        QCOMPARE(r.status, status);
        QStringList others = r.errors.split('\n', Qt::SkipEmptyParts);
        if (!says.isEmpty())
            others = others.filter(QRegularExpression("^(?!" + QRegularExpression::escape(says) + ")"));
        QVERIFY2(others.isEmpty(), qPrintable(r.errors));
        QCOMPARE(bare.leftInTemp(), QStringList());
    }

    // Qt's word that the user's runtime folder is not private is theirs to hear, and theirs to mend.
    void aRealWarningStillGetsThrough()
    {
        const Bare bare;
        const QString runtime = bare.work.filePath("runtime");
        QVERIFY(QDir().mkpath(runtime));
        QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                   QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
        QProcessEnvironment env = bare.env();
        env.insert("XDG_RUNTIME_DIR", runtime);
        const StudioResult r = runStudio({"design", "export"}, env);
        QCOMPARE(r.status, 0);
        QVERIFY2(r.errors.contains("QStandardPaths: wrong permissions on runtime directory " + runtime), qPrintable(r.errors));
    }

    // The signal goes to the run alone, as `kill -INT` sends it; its workers are told by the run.
    void ctrlCInARunLeavesOnlyThePicturesItNames_data()
    {
        QTest::addColumn<QString>("jobs");
        QTest::newRow("in one process") << "1";
        QTest::newRow("in two workers") << "2";
    }

    void ctrlCInARunLeavesOnlyThePicturesItNames()
    {
        QFETCH(QString, jobs);
        const Bare bare;
        QProcess run;
        run.setProcessEnvironment(bare.env());
        run.start(HP_STUDIO_BINARY, {"run", "--jobs", jobs, bare.file("first.yaml", kPasses), bare.file("long.yaml", kLong)});
        QByteArray output;
        while (!output.contains("PASS") && run.waitForReadyRead(60000))
            output += run.readAllStandardOutput();
        QVERIFY2(output.contains("PASS"), output.constData());
        ::kill(pid_t(run.processId()), SIGINT);
        QVERIFY(run.waitForFinished(120000));
        output += run.readAllStandardOutput();
        QCOMPARE(run.exitCode(), 130);
        QCOMPARE(bare.leftInTemp(), namedPictureFolders(output));
    }

    void ctrlCInALintLeavesNothingBehind()
    {
        const Bare bare;
        TerminalRun lint({"lint", "--locales", "en_US,en_GB,fr_FR,de_DE,es_ES,it_IT,nl_NL,pt_BR,pl_PL,ru_RU"}, 200,
                         bare.env());
        QVERIFY2(lint.waitFor("[2/"), lint.screen.constData());
        ::kill(pid_t(lint.process.processId()), SIGINT);
        QCOMPARE(lint.finish(), 130);
        QCOMPARE(bare.leftInTemp(), QStringList());
    }
};

HP_TEST_MAIN(TestCommandEnvironment)

} // namespace test_command_environment

#include "test_command_environment.moc"
