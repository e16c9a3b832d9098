// The texts of --help, from the command table, and of --version; the manual page says the same at length.
#include "studio/cli/usage.h"
#include "studio/cli/command_table.h"

#include <QStringList>

namespace studio {

namespace {

constexpr int Width = 79;                    // a terminal of 80 columns without wrapping
constexpr int Indent = 24;                   // where the descriptions start

// The words of `text` from column `from`, in lines of at most Width columns, each further line from `from` too.
QString wrapped(const QString &text, int from)
{
    QString out;
    int at = from;
    for (const QString &word : text.split(' ', Qt::SkipEmptyParts)) {
        if (at > from && at + 1 + word.size() > Width) {
            out += '\n' + QString(from, ' ');
            at = from;
        } else if (at > from) {
            out += ' ';
            ++at;
        }
        out += word;
        at += int(word.size());
    }
    return out;
}

// `left`, then `text` from column Indent; on a line of its own where `left` reaches into that column.
QString column(const QString &left, const QString &text)
{
    const QString start = left.size() > Indent - 2 ? left + '\n' + QString(Indent, ' ') : left.leftJustified(Indent);
    return start + wrapped(text, Indent) + '\n';
}

QString optionLines(const QString &command)
{
    QString text;
    for (const OptionRow &o : optionsOf(command)) {
        const QString name = QString("--%1 %2").arg(o.option, o.valueName).trimmed();
        text += column((name == "--help" ? "  -h, " : "      ") + name, o.description);
    }
    return text;
}

const char *const ExitStatuses = "Exit status:\n"
                                 " 0  if all went well,\n"
                                 " 1  if an expectation failed, storyboards differ, or a finding is not accepted,\n"
                                 " 2  if the usage is wrong, an input cannot be read, or an output cannot be\n"
                                 "    written,\n"
                                 " 130  if interrupted by Ctrl+C; run and lint report what ran.\n";

} // namespace

QString helpText()
{
    QStringList window;
    for (const OptionRow &o : optionsOf({}))
        if (*o.valueName)
            window << QString("[--%1 %2]").arg(o.option, o.valueName);
    QString text = "Usage: harlonpell-studio " + window.join(' ') + "\n"
                   "  or:  harlonpell-studio COMMAND [ARGUMENT]... [OPTION]...\n"
                   "The front panel of the radio-alarm clock on a virtual clock. Without a command,\n"
                   "the studio window; the commands need no display.\n"
                   "\n"
                   "Commands:\n";
    for (const CommandRow &c : commandRows())
        text += column(QString("  %1 %2").arg(c.name, c.arguments), c.summary);
    text += "\n"
            "Each command's options: harlonpell-studio COMMAND --help\n"
            "\n"
            "Options:\n" +
            optionLines({}) + "\n" + ExitStatuses +
            "\n"
            "Full documentation: man harlonpell-studio\n";
    return text;
}

QString commandHelp(const QString &command)
{
    const std::vector<CommandRow> rows = rowsOf(command);
    const bool options = !optionsOf(command).empty();
    QString usage, what;
    for (const CommandRow &c : rows) {
        usage += (usage.isEmpty() ? "Usage: " : "  or:  ") +
                 QString("harlonpell-studio %1 %2").arg(c.name, c.arguments).trimmed() +
                 (options ? " [OPTION]...\n" : "\n");
        QString summary = QString::fromUtf8(c.summary);
        if (rows.size() == 1)
            summary[0] = summary[0].toUpper();
        else                                 // each row by its own words: "design check: ..."
            summary = QString("%1 %2: %3").arg(c.name, QString(c.arguments).section(' ', 0, 0), summary);
        what += wrapped(summary + '.', 0) + "\n";
    }
    QString text = usage + what;
    if (options)
        text += "\nOptions:\n" + optionLines(command);
    return text + "\n" + ExitStatuses + "\nFull documentation: man harlonpell-studio\n";
}

QString versionText()
{
    return QStringLiteral("harlonpell-studio " HP_VERSION "\n"
                          "Copyright (C) 2026 The Harlon Pell team.\n");
}

} // namespace studio
