// The command table: a row for each command, a row for each option a command takes.
#include "studio/cli/command_table.h"

#include <algorithm>

namespace studio {

namespace {

// Holds the command line's grammar as two constant arrays and answers questions about them by
// linear search. The arrays are joined by text alone: an option belongs to a command when its
// `command` string equals that command's name, and nothing here checks that such a command exists.
// The lookups compare whole names with case, and they keep the order in which the rows are
// written. Both arrays are filled during static initialization, so a static initializer in another
// source file must not call these functions.
const std::vector<CommandRow> Commands = {
    {"run", "FILE...", "run scenarios; exit 1 when one fails"},
    {"explore", "--out DIR", "draw every reachable screen and the state map"},
    {"compare", "OLD_DIR NEW_DIR", "compare two storyboards or reports; exit 1 when they differ"},
    {"review", "ACCEPTED_DIR NEW_DIR", "review a new storyboard; exit 1 when anything is not accepted"},
    {"accept", "ACCEPTED_DIR NEW_DIR [SCREEN...]", "accept screens of a new storyboard (none named: all of it)"},
    {"design", "export", "write the built-in design, the start of a design file"},
    {"design", "check FILE...", "list every error of design files, each at its line and column; exit 2 when "
                                "there is one"},
    {"design", "actions", "list the actions a key map may run, each with what it does"},
    {"texts", "export --out FILE", "write every text the device shows, with the elements and screens it is "
                                   "shown on and the room each leaves it, for translators"},
    {"texts", "report --translations DIR --out DIR", "write a page of each translation's texts beside the "
                                                     "screens they are shown on, and whether each fits its room"},
    {"prototype", "--out FILE", "write a clickable prototype of the design: one HTML page with the remote, "
                                "the screens it leads to and the state map, that needs nothing beside it"},
    {"lint", "", "check every screen in every locale for clipped text, overlaps, poor contrast, empty "
                 "texts and characters no font draws, and the design's keys for dead ends, lost screens, "
                 "idle or hidden keys and ways back longer than its limits; exit 1 when a finding is not accepted"},
    {"merge", "--out DIR PART_DIR...", "join the --out folders of the shards of one run or one lint into the "
                                       "output of the whole; exit as the whole would have"},
};

// An option is known by its command and its name together, and the same name may mean different
// things: `out` takes DIR for run, FILE for design and FILE|DIR for texts. An option shared by
// several commands therefore needs a row under each. A new row makes takesOption say yes, but the
// value has an effect only once main in commands.cpp hands it to the command. Adjacent string
// literals join with nothing between them, so a piece that breaks off between two words must carry
// the space itself.
const std::vector<OptionRow> Options = {
    // The studio window.
    {"", "workspace", "DIR", "the folder of the device's preferences file, made when missing"},
    {"", "design", "FILE", "the screens in the design of FILE, not the built-in one"},
    {"", "translations", "DIR", "the device's texts in its locale's translation in DIR; the Language menu "
                                "chooses the locale"},
    {"", "help", "", "display this help and exit; after a command, that command's options"},
    {"", "version", "", "output version information and exit"},

    {"run", "out", "DIR", "write report.html and the screenshots into DIR"},
    {"run", "record", "", "write each scenario's screen as an animated WebP into its folder under --out, "
                          "the key just pressed lit, a wait over 3 s cut short"},
    {"run", "junit", "FILE", "write the results as JUnit XML into FILE"},
    {"run", "jobs", "N", "N processes at once (default: one for each core)"},
    {"run", "shard", "K/N", "the K-th of N equal parts of the files, in the order given"},
    {"run", "design", "FILE", "the screens in the design of FILE, not the built-in one"},
    {"run", "translations", "DIR", "the device's texts in each scenario's locale in its translation in DIR, "
                                   "as lint shows them"},
    {"run", "quiet", "", "no progress on a terminal"},

    {"explore", "out", "DIR", "write the storyboard into DIR"},
    {"explore", "start", "DATETIME", "the local date and time to start at, as \"2026-01-05 07:29:00\""},
    {"explore", "timezone", "ZONE", "the time zone, as Europe/Paris (default UTC)"},
    {"explore", "preferences", "FILE", "the preferences file to start from"},
    {"explore", "design", "FILE", "the screens in the design of FILE, not the built-in one"},
    {"explore", "locale", "LOCALE", "the device's locale, as fr_FR or the pseudo-locale en_XA (default: C)"},
    {"explore", "translations", "DIR", "the device's texts in the locale's translation in DIR, as lint shows them"},
    {"explore", "quiet", "", "no progress on a terminal"},

    {"compare", "out", "DIR", "write the difference pictures into DIR (default: NEW_DIR/differences)"},

    {"review", "out", "DIR", "write review.html into DIR (default: NEW_DIR/review)"},
    {"review", "quiet", "", "no progress on a terminal"},

    {"accept", "new", "", "ACCEPTED_DIR holds no storyboard yet: start one there with the whole of NEW_DIR"},

    {"design", "out", "FILE", "write the export into FILE, not standard output"},

    {"texts", "out", "FILE|DIR", "export: write the texts into FILE; report: write texts.html and its pictures "
                                 "into DIR"},
    {"texts", "locale", "LOCALE", "export: the language the file is for, as de_DE"},
    {"texts", "format", "ts|xliff", "export: a Qt Linguist .ts file (default) or XLIFF 1.2, each text's room its "
                                    "maxwidth"},
    {"texts", "translations", "DIR", "report: a language for each translation in DIR, device_de.ts or "
                                     "device_fr_FR.qm, its screens explored in its locale"},
    {"texts", "design", "FILE", "the screens and wording of the design of FILE, not the built-in one"},

    {"prototype", "out", "FILE", "write the page into FILE"},
    {"prototype", "design", "FILE", "the screens and keys of the design of FILE, not the built-in one"},
    {"prototype", "translations", "DIR", "a language to switch to for each translation in DIR, besides the "
                                         "design's wording (C)"},
    {"prototype", "locale", "LOCALE", "the language shown first, as de_DE or en_XA (default: C); alone "
                                      "without --translations"},

    {"lint", "design", "FILE", "the screens in the design of FILE, not the built-in one"},
    {"lint", "locales", "all|LIST", "all, or locales such as fr_FR,de_DE (default: the user's)"},
    {"lint", "translations", "DIR", "the device's texts in each locale's translation in DIR: device_fr_FR.ts or "
                                    ".qm, else device_fr.ts or .qm"},
    {"lint", "accepted", "FILE", "the findings accepted, one a line, each with the figure it was accepted at"},
    {"lint", "update", "", "rewrite the figures of FILE's lines to this run's worst; a finding no line "
                           "matches stays not accepted"},
    {"lint", "out", "DIR", "write lint.html and findings.tsv into DIR"},
    {"lint", "shard", "K/N", "the K-th of N equal parts of the visits"},
    {"lint", "quiet", "", "no progress on a terminal"},

    {"merge", "out", "DIR", "write the whole run's or lint's output into DIR"},
    {"merge", "junit", "FILE", "parts of a run: write the whole run's results as JUnit XML into FILE"},
};

} // namespace

// Gives a reference to the table itself, so callers copy nothing. A command with several forms
// appears once for each, `design` three times and `texts` twice; a caller that wants each name
// once must skip the repeats.
const std::vector<CommandRow> &commandRows() { return Commands; }
// The window's rows are among these, with an empty `command`; optionsOf picks out the rows of one
// command.
const std::vector<OptionRow> &optionRows() { return Options; }

// Serves to tell whether a word is a command at all. For a name with several rows the result
// describes its first form alone: "design" gives the row of `design export`. The window's empty
// name gives null here, although optionsOf accepts it.
const CommandRow *findCommand(const QString &name)
{
    // The search stops at the first match, so changing the order of a command's rows changes which
    // one callers get.
    const auto row = std::find_if(Commands.begin(), Commands.end(),
                                  [&](const CommandRow &c) { return name == QLatin1String(c.name); });
    // The end iterator must be ruled out before it is dereferenced. The pointer leads into the
    // constant table, so the caller must not delete it.
    return row == Commands.end() ? nullptr : &*row;
}

// Builds a new vector that belongs to the caller, while the text its rows point at stays in the
// program's string literals. "texts" gives two rows, export and then report; an unknown name gives
// an empty vector and no error.
std::vector<CommandRow> rowsOf(const QString &name)
{
    std::vector<CommandRow> rows;
    // The number of matches is not known beforehand, so back_inserter appends each one; copying
    // straight to begin() would write past the end of an empty vector.
    std::copy_if(Commands.begin(), Commands.end(), std::back_inserter(rows),
                 [&](const CommandRow &c) { return name == QLatin1String(c.name); });
    return rows;
}

// "compare" gives one row, `out`, and "" gives the window's five. The window's `help` and
// `version` are not added to a command's own rows, so a caller that wants them listed there must
// ask for the rows of "" as well.
std::vector<OptionRow> optionsOf(const QString &command)
{
    std::vector<OptionRow> rows;
    std::copy_if(Options.begin(), Options.end(), std::back_inserter(rows),
                 [&](const OptionRow &o) { return command == QLatin1String(o.command); });
    return rows;
}

// Looks only at the command's own rows and does not fall back on the window's. takesOption("run",
// "help") is false, so code that allows --help after a command has to treat it apart. `option`
// comes without its dashes, as the table writes it.
bool takesOption(const QString &command, const QString &option)
{
    // Both names must match in one row: "compare" with "out" is true, but "compare" with "quiet"
    // is false, although other commands have a `quiet`.
    return std::any_of(Options.begin(), Options.end(), [&](const OptionRow &o) {
        return command == QLatin1String(o.command) && option == QLatin1String(o.option);
    });
}

} // namespace studio
