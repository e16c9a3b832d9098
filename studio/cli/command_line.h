// A command line as the studio reads it before anything starts, so that help,
// version and bad usage need no display: the command, its arguments and
// options, or what bad usage prints.
#pragma once

#include <QMap>
#include <QStringList>

namespace studio {

struct CommandLine {
    QString command;                         // "" for the studio window
    QStringList arguments;                   // the words after the command's name
    QMap<QString, QString> options;          // each option given, by name; a switch's value is empty
    QString error;                           // bad usage: what to print before exit status 2

    bool isSet(const QString &option) const { return options.contains(option); }
    QString value(const QString &option) const { return options.value(option); }
};

// `arguments` start with the program's name. An option of another command is an
// error naming both, unless --help asks for the command's help.
CommandLine readCommandLine(const QStringList &arguments);

} // namespace studio
