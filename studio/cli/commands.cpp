// The command line: which command, the options the command table gives it, and which code runs it.
#include "studio/cli/commands.h"
#include "studio/cli/command_line.h"
#include "studio/cli/console.h"
#include "studio/cli/design_command.h"
#include "studio/cli/explore_command.h"
#include "studio/cli/lint_command.h"
#include "studio/cli/merge_command.h"
#include "studio/cli/prototype_command.h"
#include "studio/cli/run_command.h"
#include "studio/cli/runtime_folder.h"
#include "studio/cli/storyboard_commands.h"
#include "studio/cli/texts_command.h"
#include "studio/cli/usage.h"
#include "studio/design/design_yaml.h"
#include "platform/errors.h"

#include <QApplication>

namespace studio {

int main(int argc, char *argv[], const OpenWindow &openWindow)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine line = readCommandLine(arguments);
    if (!line.error.isEmpty()) {
        err() << line.error << Qt::endl;
        return 2;
    }
    const QString &name = line.command;
    const QStringList &args = line.arguments;
    if (line.isSet("help")) {
        out() << (name.isEmpty() ? helpText() : commandHelp(name)) << Qt::flush;
        return 0;
    }
    if (line.isSet("version")) {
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
        return designCommand(args, line.value("out"));
    if (name == "review")
        return reviewCommand(args, line.value("out"), line.isSet("quiet"));
    if (name == "accept")
        return acceptCommand(args, line.isSet("new"));
    if (name == "merge")
        return mergeCommand({args, line.value("out"), line.value("junit")});
    if (name == "compare")
        return compareCommand(args, line.value("out"));
    // The window shows a design file's errors itself: started from a menu, it has no terminal to say them on.
    if (name.isEmpty())
        return openWindow(line.value("workspace"), line.value("design"), line.value("translations"));
    // A worker reads the file its parent has read and said the warnings of.
    const std::optional<std::shared_ptr<const Design>> design = designOption(line.value("design"), !line.isSet("worker"));
    if (!design)
        return 2;
    const QString translations = translationsFolder(line.value("translations"), line.value("design"), design->get());
    if (name == "run")
        return runCommand({args, line.value("shard"), line.value("out"), line.value("junit"),
                           line.value("jobs"), line.isSet("quiet"), line.isSet("record"), line.isSet("worker"),
                           line.value("design"), *design, translations});
    if (name == "explore")
        return exploreCommand({line.value("out"), line.value("start"), line.value("timezone"),
                               line.value("preferences"), line.isSet("quiet"), *design, line.value("locale"),
                               translations});
    if (name == "texts")
        // export is refused a --translations given, not the folder its design names.
        return textsCommand({args, line.value("out"), line.value("locale"), line.value("format"), *design,
                             args.value(0) == "export" ? line.value("translations") : translations});
    if (name == "prototype")
        return prototypeCommand({args, line.value("out"), line.value("locale"), *design, translations});
    // lint, the one left: the command table knows no other.
    if (!args.isEmpty()) {
        err() << "lint takes no files; see --help" << Qt::endl;
        return 2;
    }
    return lintCommand({*design, line.value("design"), line.isSet("locales") ? std::optional(line.value("locales")) : std::nullopt,
                        line.value("accepted"), line.isSet("update"), line.value("out"), line.value("shard"),
                        line.isSet("quiet"), translations});
}

} // namespace studio
