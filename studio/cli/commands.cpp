// The command line: which command, its files and options, and what it prints.
#include "studio/cli/commands.h"
#include "studio/cli/design_command.h"
#include "studio/cli/lint_command.h"
#include "studio/cli/progress.h"
#include "studio/cli/storyboard_commands.h"
#include "studio/cli/usage.h"
#include "platform/datetime.h"
#include "platform/errors.h"
#include "studio/explore/compare.h"
#include "studio/explore/explorer.h"
#include "studio/scenario/junit.h"
#include "studio/scenario/report.h"
#include "studio/scenario/runner.h"
#include "studio/scenario/scenario_yaml.h"
#include "studio/scenario/shard.h"
#include "studio/explore/storyboard.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QSaveFile>
#include <QTextStream>
#include <csignal>

namespace studio {

namespace {

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

bool makeFolder(const QString &dir)
{
    if (QDir().mkpath(dir))
        return true;
    err() << "cannot make the folder " << dir << Qt::endl;
    return false;
}

// Set by Ctrl+C (SIGINT): the scenario running ends, the rest do not start.
volatile std::sig_atomic_t g_interrupted = 0;

void onInterrupt(int) { g_interrupted = 1; }

int runScenarios(const QStringList &allFiles, const QString &shardText, const QString &outDir,
                 const QString &junitFile, bool quiet, const std::shared_ptr<const Design> &design)
{
    if (allFiles.isEmpty()) {
        err() << "run: name one or more scenario files" << Qt::endl;
        return 2;
    }
    const std::optional<Shard> shard = shardText.isEmpty() ? Shard{} : parseShard(shardText);
    if (!shard) {
        err() << "run: --shard takes K/N, the K-th of N parts, 1 <= K <= N; not \"" << shardText << "\"" << Qt::endl;
        return 2;
    }
    const auto [from, to] = shardRange(std::size_t(allFiles.size()), *shard);
    const QStringList files = allFiles.mid(qsizetype(from), qsizetype(to - from));
    if (!outDir.isEmpty() && !makeFolder(outDir))
        return 2;
    Runner runner(outDir, design);
    Progress progress(quiet);
    int index = 0;
    runner.interrupted = [] { return g_interrupted != 0; };
    runner.progress = [&](const Scenario &s, int line, qint64 doneMs, qint64 totalMs) {
        progress.show(QString("[%1/%2] %3:%4: waiting, %5 of %6 virtual days")
                          .arg(index).arg(files.size()).arg(s.file).arg(line)
                          .arg(doneMs / platform::MsPerDay).arg((totalMs + platform::MsPerDay - 1) / platform::MsPerDay));
    };
    std::vector<RunRecord> records;
    int failed = 0, unreadable = 0;
    g_interrupted = 0;
    const auto previous = std::signal(SIGINT, onInterrupt);
    for (const QString &file : files) {
        if (g_interrupted)
            break;
        progress.show(QString("[%1/%2] %3").arg(++index).arg(files.size()).arg(file));
        QElapsedTimer clock;
        clock.start();
        RunRecord record{file, std::nullopt, {}, 0};
        try {
            record.result = runner.run(readScenarioFile(file));
        } catch (const ScenarioError &e) {
            record.error = QString::fromUtf8(e.what());
        }
        record.seconds = clock.nsecsElapsed() / 1e9;
        records.push_back(record);
        progress.clear();
        if (!record.error.isEmpty()) {
            err() << record.error << Qt::endl;
            ++unreadable;
            continue;
        }
        const ScenarioResult &result = *record.result;
        if (result.passed()) {
            out() << "PASS " << file << " (" << result.name << ")" << Qt::endl;
            continue;
        }
        ++failed;
        out() << "FAIL " << result.failure << Qt::endl;
        if (!result.failureShot.isEmpty())
            out() << "     the screen at that moment: " << result.failureShot << Qt::endl;
    }
    std::signal(SIGINT, previous);
    if (!outDir.isEmpty()) {
        std::vector<ScenarioResult> results;
        for (const RunRecord &r : records)
            if (r.result)
                results.push_back(*r.result);
        if (!writeReport(results, outDir))
            err() << "cannot write " << outDir << "/report.html" << Qt::endl;
        else
            out() << "report: " << QDir(outDir).absoluteFilePath("report.html") << Qt::endl;
    }
    if (!junitFile.isEmpty()) {
        QSaveFile junit(junitFile);
        const QByteArray xml = junitXml(records);
        if (!junit.open(QIODevice::WriteOnly) || junit.write(xml) != xml.size() || !junit.commit()) {
            err() << "cannot write " << junitFile << ": " << junit.errorString() << Qt::endl;
            return 2;
        }
    }
    const int passed = int(records.size()) - failed - unreadable;
    out() << passed << " passed, " << failed << " failed";
    if (unreadable)
        out() << ", " << unreadable << " unreadable";
    if (g_interrupted)
        out() << "; interrupted, " << files.size() - records.size() << " not run";
    out() << Qt::endl;
    if (g_interrupted)
        return 130;
    return unreadable ? 2 : failed ? 1 : 0;
}

int exploreDevice(const QString &outDir, const QString &startText, const QString &zone, const QString &preferences,
                  const std::shared_ptr<const Design> &design)
{
    if (outDir.isEmpty()) {
        err() << "explore: say where the storyboard goes with --out DIR" << Qt::endl;
        return 2;
    }
    ExploreStart start;
    start.design = design;
    start.withScenarios = true;
    if (!platform::setLocalTimeZone(zone.toUtf8())) {
        err() << "unknown time zone \"" << zone << "\"" << Qt::endl;
        return 2;
    }
    QLocale::setDefault(QLocale::c());
    start.at = startText.isEmpty() ? defaultExploreStart() : QDateTime::fromString(startText, "yyyy-MM-dd HH:mm:ss");
    if (!start.at.isValid()) {
        err() << "--start takes a local date and time, as \"2026-01-05 07:29:00\"" << Qt::endl;
        return 2;
    }
    if (!preferences.isEmpty()) {
        QFile file(preferences);
        if (!file.open(QIODevice::ReadOnly)) {
            err() << "cannot read " << preferences << ": " << file.errorString() << Qt::endl;
            return 2;
        }
        start.preferences = file.readAll();
    }
    if (!makeFolder(outDir))
        return 2;
    const StateMap map = explore(start);
    const QString problem = writeStoryboard(map, outDir);
    if (!problem.isEmpty())
        err() << problem << Qt::endl;
    for (const QString &error : map.errors)
        err() << "error: " << error << Qt::endl;
    out() << map.pairs.size() << " screens and " << map.transitions.size() << " transitions: "
          << QDir(outDir).absoluteFilePath("storyboard.html") << Qt::endl;
    return map.errors.isEmpty() && problem.isEmpty() ? 0 : 1;
}

int compare(const QStringList &folders, const QString &outDir)
{
    if (folders.size() != 2) {
        err() << "compare: name the old folder and the new one" << Qt::endl;
        return 2;
    }
    for (const QString &folder : folders)
        if (!QDir(folder).exists()) {
            err() << "no folder " << folder << Qt::endl;
            return 2;
        }
    const QString differences = outDir.isEmpty() ? folders[1] + "/differences" : outDir;
    const Comparison c = compareFolders(folders[0], folders[1], differences);
    const auto list = [](const char *what, const QStringList &items) {
        for (const QString &item : items)
            out() << what << item << Qt::endl;
    };
    list("changed: ", c.changed);
    list("added: ", c.added);
    list("removed: ", c.removed);
    list("added transition: ", c.addedTransitions);
    list("removed transition: ", c.removedTransitions);
    if (c.same()) {
        out() << "no difference" << Qt::endl;
        return 0;
    }
    if (!c.changed.isEmpty())
        out() << "difference pictures: " << QDir(differences).absolutePath() << Qt::endl;
    return 1;
}

} // namespace

int main(int argc, char *argv[], const OpenWindow &openWindow)
{
    // Help and version need no display, nor anything else.
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--help" || arg == "-h") {
            QTextStream(stdout) << helpText();
            return 0;
        }
        if (arg == "--version") {
            QTextStream(stdout) << versionText();
            return 0;
        }
    }
    // The options of every command, each taking a value; helpText() says what each does.
    // They are read before anything starts, so that bad usage needs no display either.
    QCommandLineParser parser;
    const QCommandLineOption outOption("out", {}, "DIR"), designOptionName("design", {}, "FILE"),
        startOption("start", {}, "DATETIME"), zoneOption("timezone", {}, "ZONE", "UTC"),
        preferencesOption("preferences", {}, "FILE"), workspaceOption("workspace", {}, "DIR"),
        localesOption("locales", {}, "LIST"), acceptedOption("accepted", {}, "FILE"), shardOption("shard", {}, "K/N"),
        junitOption("junit", {}, "FILE"), quietOption("quiet", {});
    parser.addOptions({outOption, startOption, zoneOption, preferencesOption, workspaceOption, designOptionName,
                       localesOption, acceptedOption, shardOption, junitOption, quietOption});
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (!parser.parse(arguments)) {
        QTextStream(stderr) << "harlonpell-studio: " << parser.errorText()
                            << "\nTry 'harlonpell-studio --help' for more information." << Qt::endl;
        return 2;
    }

    // Scenarios, the storyboard and comparisons need no display.
    if (!parser.positionalArguments().isEmpty() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName("harlonpell-studio");
    platform::setApplicationTitle("Harlon Pell");
    // An error inside the device is a finding of the run, not a box to click.
    platform::setErrorReporter([](const QString &message) { err() << "error in the device: " << message << Qt::endl; });

    QStringList args = parser.positionalArguments();
    const QString name = args.isEmpty() ? QString() : args.takeFirst();
    if (name == "design")
        return designCommand(args, parser.value(outOption));
    if (name == "review")
        return reviewCommand(args, parser.value(outOption));
    if (name == "accept")
        return acceptCommand(args);
    const std::optional<std::shared_ptr<const Design>> design = designOption(parser.value(designOptionName));
    if (!design)
        return 2;
    if (name.isEmpty())
        return openWindow(parser.value(workspaceOption), parser.value(designOptionName));
    if (name == "run")
        return runScenarios(args, parser.value(shardOption), parser.value(outOption), parser.value(junitOption),
                            parser.isSet(quietOption), *design);
    if (name == "explore")
        return exploreDevice(parser.value(outOption), parser.value(startOption), parser.value(zoneOption),
                             parser.value(preferencesOption), *design);
    if (name == "compare")
        return compare(args, parser.value(outOption));
    if (name == "lint") {
        if (!args.isEmpty()) {
            err() << "lint takes no files; see --help" << Qt::endl;
            return 2;
        }
        return lintCommand({*design,
                            parser.isSet(localesOption) ? std::optional(parser.value(localesOption)) : std::nullopt,
                            parser.value(acceptedOption), parser.value(outOption), parser.value(shardOption)});
    }
    err() << "unknown command \"" << name << "\"; see --help" << Qt::endl;
    return 2;
}

} // namespace studio
