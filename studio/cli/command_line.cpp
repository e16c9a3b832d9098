// Reading the command line with Qt's parser, against the table of commands and options.
#include "studio/cli/command_line.h"
#include "studio/cli/command_table.h"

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

CommandLine readCommandLine(const QStringList &arguments)
{
    CommandLine line;
    QCommandLineParser parser;
    addOptions(parser);
    if (!parser.parse(arguments)) {
        line.error = "harlonpell-studio: " + parser.errorText() + "\nTry 'harlonpell-studio --help' for more information.";
        return line;
    }
    line.arguments = parser.positionalArguments();
    line.command = line.arguments.isEmpty() ? QString() : line.arguments.takeFirst();
    if (!line.command.isEmpty() && !findCommand(line.command)) {
        line.error = QString("unknown command \"%1\"; see --help").arg(line.command);
        return line;
    }
    for (const QString &name : parser.optionNames())
        line.options.insert(name == "h" ? "help" : name, parser.value(name));
    if (line.isSet("help"))
        return line;
    if (const QString option = foreignOption(parser, line.command); !option.isEmpty())
        line.error = line.command.isEmpty()
                         ? QString("harlonpell-studio: --%1 is not an option of the studio window").arg(option)
                         : QString("%1: --%2 is not an option of %1").arg(line.command, option);
    return line;
}

} // namespace studio
