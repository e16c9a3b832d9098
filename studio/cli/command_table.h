// The commands and the options each takes, as one table: the parser refuses what a command's rows
// do not give it, --help prints them, and a test holds the manual page and the bash completion to them.
#pragma once

#include <QString>
#include <vector>

namespace studio {

// A command with words of its own after its name (design export, design check) has a row for each.
struct CommandRow {
    const char *name;            // as typed: "run"
    const char *arguments;       // what follows the name in its usage: "FILE..."
    const char *summary;         // what it does, in a line
};

struct OptionRow {
    const char *command;         // the command that takes it; "" for the studio window
    const char *option;          // without its dashes: "out"
    const char *valueName;       // "DIR"; "" for a switch
    const char *description;
};

// In the order --help lists them.
const std::vector<CommandRow> &commandRows();
const std::vector<OptionRow> &optionRows();

// The command's first row; none for a name that is no command.
const CommandRow *findCommand(const QString &name);
// Every row of the command, in the table's order.
std::vector<CommandRow> rowsOf(const QString &name);
// The rows of `command`'s options ("" for the window), in the table's order.
std::vector<OptionRow> optionsOf(const QString &command);
bool takesOption(const QString &command, const QString &option);

} // namespace studio
