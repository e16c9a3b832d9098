// The command line: which command, its files and options, and what it prints.
#include "studio/cli/commands.h"
#include "studio/cli/console.h"
#include "studio/cli/design_command.h"
#include "studio/cli/lint_command.h"
#include "studio/cli/progress.h"
#include "studio/cli/run_command.h"
#include "studio/cli/storyboard_commands.h"
#include "studio/cli/usage.h"
#include "platform/datetime.h"
#include "platform/errors.h"
#include "studio/explore/compare.h"
#include "studio/explore/explorer.h"
#include "studio/explore/storyboard.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTextStream>

namespace studio {

namespace {

int exploreDevice(const QString &outDir, const QString &startText, const QString &zone, const QString &preferences,
                  bool quiet, const std::shared_ptr<const Design> &design)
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
    Progress progress(quiet);
    start.progress = [&](int found, int toVisit) {
        progress.show(QString("explore: %1 screens found, %2 to visit").arg(found).arg(toVisit));
    };
    const StateMap map = explore(start);
    progress.show(QString("explore: writing the storyboard of %1 screens").arg(map.pairs.size()));
    const QString problem = writeStoryboard(map, outDir);
    progress.clear();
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
        junitOption("junit", {}, "FILE"), jobsOption("jobs", {}, "N"), quietOption("quiet", {}),
        workerOption("worker", {});
    parser.addOptions({outOption, startOption, zoneOption, preferencesOption, workspaceOption, designOptionName,
                       localesOption, acceptedOption, shardOption, junitOption, jobsOption, quietOption, workerOption});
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
        return reviewCommand(args, parser.value(outOption), parser.isSet(quietOption));
    if (name == "accept")
        return acceptCommand(args);
    const std::optional<std::shared_ptr<const Design>> design = designOption(parser.value(designOptionName));
    if (!design)
        return 2;
    if (name.isEmpty())
        return openWindow(parser.value(workspaceOption), parser.value(designOptionName));
    if (name == "run")
        return runCommand({args, parser.value(shardOption), parser.value(outOption), parser.value(junitOption),
                           parser.value(jobsOption), parser.isSet(quietOption), parser.isSet(workerOption),
                           parser.value(designOptionName), *design});
    if (name == "explore")
        return exploreDevice(parser.value(outOption), parser.value(startOption), parser.value(zoneOption),
                             parser.value(preferencesOption), parser.isSet(quietOption), *design);
    if (name == "compare")
        return compare(args, parser.value(outOption));
    if (name == "lint") {
        if (!args.isEmpty()) {
            err() << "lint takes no files; see --help" << Qt::endl;
            return 2;
        }
        return lintCommand({*design,
                            parser.isSet(localesOption) ? std::optional(parser.value(localesOption)) : std::nullopt,
                            parser.value(acceptedOption), parser.value(outOption), parser.value(shardOption),
                            parser.isSet(quietOption)});
    }
    err() << "unknown command \"" << name << "\"; see --help" << Qt::endl;
    return 2;
}

} // namespace studio
