// The command line: which command, the options the command table gives it, and which code runs it.
#include "studio/cli/commands.h"
#include "studio/cli/command_table.h"
#include "studio/cli/console.h"
#include "studio/cli/design_command.h"
#include "studio/cli/explore_command.h"
#include "studio/cli/lint_command.h"
#include "studio/cli/run_command.h"
#include "studio/cli/runtime_folder.h"
#include "studio/cli/storyboard_commands.h"
#include "studio/cli/usage.h"
#include "platform/errors.h"

#include <QApplication>
#include <QCommandLineParser>
#include <set>

namespace studio {

namespace {

// Every option of the table once, and run's --worker, which only run itself gives its worker processes.
void addOptions(QCommandLineParser &parser)
{
    std::set<QString> added;
    for (const OptionRow &o : optionRows()) {
        const QString name = QString::fromLatin1(o.option);
        if (!added.insert(name).second)
            continue;
        const QStringList names = name == "help" ? QStringList{"h", name} : QStringList{name};
        parser.addOption(*o.valueName ? QCommandLineOption(names, o.description, o.valueName)
                                      : QCommandLineOption(names, o.description));
    }
    parser.addOption(QCommandLineOption("worker"));
}

// The first option given that `command` ("" for the window) does not take, as typed; none: empty.
QString foreignOption(const QCommandLineParser &parser, const QString &command)
{
    for (const QString &name : parser.optionNames()) {
        const bool own = name == "help" || name == "h"          // each command's help is its own
                         || (name == "worker" && command == "run") || takesOption(command, name);
        if (!own)
            return name;
    }
    return {};
}

} // namespace

int main(int argc, char *argv[], const OpenWindow &openWindow)
{
    // Everything the command line says is read before anything starts, so that help,
    // version and bad usage need no display.
    QCommandLineParser parser;
    addOptions(parser);
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (!parser.parse(arguments)) {
        err() << "harlonpell-studio: " << parser.errorText()
              << "\nTry 'harlonpell-studio --help' for more information." << Qt::endl;
        return 2;
    }
    QStringList args = parser.positionalArguments();
    const QString name = args.isEmpty() ? QString() : args.takeFirst();
    if (!name.isEmpty() && !findCommand(name)) {
        err() << "unknown command \"" << name << "\"; see --help" << Qt::endl;
        return 2;
    }
    if (parser.isSet("help")) {
        out() << (name.isEmpty() ? helpText() : commandHelp(name)) << Qt::flush;
        return 0;
    }
    if (const QString option = foreignOption(parser, name); !option.isEmpty()) {
        err() << (name.isEmpty() ? QString("harlonpell-studio: --%1 is not an option of the studio window").arg(option)
                                 : QString("%1: --%2 is not an option of %1").arg(name, option))
              << Qt::endl;
        return 2;
    }
    if (parser.isSet("version")) {
        out() << versionText() << Qt::flush;
        return 0;
    }

    // Scenarios, the storyboard and comparisons need no display.
    if (!name.isEmpty() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QTemporaryDir> runtimeFolder = runtimeFolderWhereNone();
    QApplication app(argc, argv);
    QApplication::setApplicationName("harlonpell-studio");
    platform::setApplicationTitle("Harlon Pell");
    // An error inside the device is a finding of the run, not a box to click.
    platform::setErrorReporter([](const QString &message) { err() << "error in the device: " << message << Qt::endl; });

    if (name == "design")
        return designCommand(args, parser.value("out"));
    if (name == "review")
        return reviewCommand(args, parser.value("out"), parser.isSet("quiet"));
    if (name == "accept")
        return acceptCommand(args, parser.isSet("new"));
    if (name == "compare")
        return compareCommand(args, parser.value("out"));
    const std::optional<std::shared_ptr<const Design>> design = designOption(parser.value("design"));
    if (!design)
        return 2;
    if (name.isEmpty())
        return openWindow(parser.value("workspace"), parser.value("design"));
    if (name == "run")
        return runCommand({args, parser.value("shard"), parser.value("out"), parser.value("junit"),
                           parser.value("jobs"), parser.isSet("quiet"), parser.isSet("worker"),
                           parser.value("design"), *design});
    if (name == "explore")
        return exploreCommand({parser.value("out"), parser.value("start"), parser.value("timezone"),
                               parser.value("preferences"), parser.isSet("quiet"), *design});
    // lint, the one left: the command table knows no other.
    if (!args.isEmpty()) {
        err() << "lint takes no files; see --help" << Qt::endl;
        return 2;
    }
    return lintCommand({*design, parser.isSet("locales") ? std::optional(parser.value("locales")) : std::nullopt,
                        parser.value("accepted"), parser.value("out"), parser.value("shard"), parser.isSet("quiet")});
}

} // namespace studio
