// Each command's options as the studio's --help lists them (from its table of commands and options),
// against everything else that names them: the parser refuses every other option with the command's
// name, and the manual page and the bash completion give each command exactly those. Every process
// runs without a display, as --help and bad usage must.
#include "test_main.h"
#include "studio_command.h"
#include "studio/cli/command_line.h"

#include <QRegularExpression>
#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <utility>

namespace test_command_options {

namespace {

using Options = std::map<QString, bool>;     // an option, without its dashes: whether it takes a value
using Names = std::set<QString>;

QProcessEnvironment withoutDisplay()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(name);
    return env;
}

// What a --help text lists under "Options:".
Options listedOptions(const QString &help)
{
    Options options;
    const QString section = help.section("\nOptions:\n", 1).section("\n\n", 0, 0);
    static const QRegularExpression line("^(?:  -h, |      )--([a-z]+)( \\S+)?", QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(section); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        options[m.captured(1)] = m.hasCaptured(2);
    }
    return options;
}

// The studio's own account: each command's options from its --help, the window's ("") from the
// overview; `failed` gets each --help that did not answer with its usage.
std::map<QString, Options> helpOptions(QStringList &failed)
{
    std::map<QString, Options> commands;
    const StudioResult overview = runStudio({"--help"}, withoutDisplay());
    if (overview.status != 0 || !overview.output.startsWith("Usage: harlonpell-studio "))
        failed << "--help";
    commands[""] = listedOptions(QString::fromUtf8(overview.output));
    const QString list = QString::fromUtf8(overview.output).section("\nCommands:\n", 1).section("\n\n", 0, 0);
    static const QRegularExpression name("^  ([a-z]+)", QRegularExpression::MultilineOption);
    for (auto it = name.globalMatch(list); it.hasNext();) {
        const QString command = it.next().captured(1);
        const StudioResult help = runStudio({command, "--help"}, withoutDisplay());
        if (help.status != 0 || !help.output.startsWith("Usage: harlonpell-studio " + command.toUtf8()))
            failed << command + " --help";
        commands[command] = listedOptions(QString::fromUtf8(help.output));
    }
    return commands;
}

Names namesIn(const QString &roff)
{
    Names names;
    static const QRegularExpression option("\\\\-\\\\-([a-z]+)");
    for (auto it = option.globalMatch(roff); it.hasNext();)
        names.insert(it.next().captured(1));
    return names;
}

struct ManPage {
    std::map<QString, Names> synopsis;       // by command, "" for the window: its lines in SYNOPSIS
    std::map<QString, Names> sections;       // its section under COMMANDS; the window's is OPTIONS
};

ManPage readManPage(const QSet<QString> &commands)
{
    const QString page = QString::fromUtf8(fileContents(HP_MAN_PAGE));
    const auto section = [&](const QString &title) { return page.section("\n.SH " + title + "\n", 1).section("\n.SH ", 0, 0); };
    ManPage man;
    static const QRegularExpression usage("^\\.B harlonpell\\\\-studio(?: ([a-z]+))?");
    for (const QString &line : section("SYNOPSIS").split("\n.br\n")) {
        const QString command = usage.match(line).captured(1);
        for (const QString &n : namesIn(line))
            man.synopsis[commands.contains(command) ? command : QString()].insert(n);
    }
    for (const QString &part : section("COMMANDS").split("\n.SS ").mid(1))
        man.sections[part.section(QRegularExpression("\\s"), 0, 0)] = namesIn(part);
    man.sections[""] = namesIn(section("OPTIONS"));
    return man;
}

// What bash offers after "harlonpell-studio [COMMAND] --", with the completion sourced as a user's shell does.
std::map<QString, Names> completions(const std::map<QString, Options> &commands)
{
    QString script = QString("source /usr/share/bash-completion/bash_completion\nsource %1\n"
                             "complete_words() { COMP_WORDS=(\"$@\"); COMP_CWORD=$(($# - 1)); COMP_LINE=\"$*\";"
                             " COMP_POINT=${#COMP_LINE}; _harlonpell_studio harlonpell-studio \"${COMP_WORDS[-1]}\""
                             " \"${COMP_WORDS[-2]}\"; echo \"${COMPREPLY[*]}\"; }\n").arg(HP_COMPLETION);
    for (const auto &[command, options] : commands)
        script += QString("complete_words harlonpell-studio %1 --\n").arg(command);
    QProcess bash;
    bash.start("bash", {"-c", script});
    bash.waitForFinished();
    const QStringList lines = QString::fromUtf8(bash.readAllStandardOutput()).split('\n');
    std::map<QString, Names> offered;
    int i = 0;
    for (const auto &[command, options] : commands) {
        Names &names = offered[command];
        for (const QString &word : lines.value(i++).split(' ', Qt::SkipEmptyParts))
            names.insert(word.mid(2));
    }
    return offered;
}

QString shown(const Names &names)
{
    QStringList list;
    for (const QString &n : names)
        list << "--" + n;
    return list.join(' ');
}

// "WHAT, COMMAND: gives --x, which it does not take; lacks --y" where `found` is not `expected`.
void compareNames(QStringList &problems, const QString &what, const QString &command, const Names &expected,
                  const Names &found)
{
    Names extra, missing;
    std::set_difference(found.begin(), found.end(), expected.begin(), expected.end(), std::inserter(extra, extra.end()));
    std::set_difference(expected.begin(), expected.end(), found.begin(), found.end(), std::inserter(missing, missing.end()));
    QStringList wrong;
    if (!extra.empty())
        wrong << "gives " + shown(extra) + ", which it does not take";
    if (!missing.empty())
        wrong << "lacks " + shown(missing);
    if (!wrong.isEmpty())
        problems << QString("%1, %2: %3").arg(what, command.isEmpty() ? "the window" : command, wrong.join("; "));
}

} // namespace

class TestCommandOptions : public QObject {
    Q_OBJECT
    std::map<QString, Options> commands;     // as each command's --help lists them

private slots:
    void initTestCase()
    {
        QStringList failed;
        commands = helpOptions(failed);
        QVERIFY2(failed.isEmpty(), qPrintable(failed.join(", ")));
        QVERIFY(commands.size() > 1 && commands.at("").count("help"));
    }

    void theManualPageAndTheCompletionGiveEachCommandItsOptions()
    {
        QSet<QString> names;
        for (const auto &[command, options] : commands)
            names.insert(command);
        const ManPage man = readManPage(names);
        const std::map<QString, Names> offered = completions(commands);
        QStringList problems;
        for (const auto &[command, options] : commands) {
            Names expected;
            for (const auto &[option, takesValue] : options)
                expected.insert(option);
            compareNames(problems, "the manual page's SYNOPSIS", command, expected, man.synopsis.count(command) ? man.synopsis.at(command) : Names());
            compareNames(problems, "the manual page's section", command, expected, man.sections.count(command) ? man.sections.at(command) : Names());
            compareNames(problems, "the bash completion", command, expected, offered.at(command));
        }
        QCOMPARE(man.sections.size(), commands.size());   // no section of a command that is none
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // Each command given all its own options and then one of another's: the error names that one.
    // Every pair is read by the studio's own reader; the program itself prints it, exits 2 and
    // writes nothing else, for each command once.
    void eachCommandRefusesTheOptionsOfTheOthers()
    {
        Options every;
        for (const auto &[command, options] : commands)
            every.insert(options.begin(), options.end());
        QStringList problems;
        for (const auto &[command, options] : commands) {
            QStringList own = command.isEmpty() ? QStringList() : QStringList{command};
            for (const auto &[option, takesValue] : options)
                if (option != "help" && option != "version")
                    own << "--" + option << (takesValue ? QStringList{"x"} : QStringList());
            bool ranOnce = false;
            for (const auto &[option, takesValue] : every) {
                if (options.count(option) || option == "help")   // --help is every command's
                    continue;
                const QStringList args = own + QStringList{"--" + option} + (takesValue ? QStringList{"x"} : QStringList());
                const QString expected = command.isEmpty()
                                             ? QString("harlonpell-studio: --%1 is not an option of the studio window").arg(option)
                                             : QString("%1: --%2 is not an option of %1").arg(command, option);
                const studio::CommandLine line = studio::readCommandLine(QStringList{"harlonpell-studio"} + args);
                if (line.error != expected)
                    problems << args.join(' ') + ": " + (line.error.isEmpty() ? "taken" : line.error);
                if (!std::exchange(ranOnce, true)) {
                    const StudioResult r = runStudio(args, withoutDisplay());
                    if (r.status != 2 || r.errors != expected + "\n" || !r.output.isEmpty())
                        problems << QString("harlonpell-studio %1: status %2, %3").arg(args.join(' ')).arg(r.status).arg(r.errors);
                }
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }
};

HP_TEST_MAIN(TestCommandOptions)

} // namespace test_command_options

#include "test_command_options.moc"
