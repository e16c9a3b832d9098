// Exporting the built-in design, checking design files, listing the key map's actions, and reading the
// design a command is asked to show.
#include "studio/cli/design_command.h"
#include "studio/cli/console.h"
#include "studio/cli/writable.h"
#include "studio/design/design_yaml.h"
#include "studio/rig/key_actions.h"

#include <QFile>
#include <QSaveFile>

namespace studio {

namespace {

int exportDesign(const QString &outFile)
{
    if (!outFile.isEmpty() && !canWriteFile("design", outFile))
        return 2;
    const QByteArray text = writeDesign(builtInDesign(), true);
    if (outFile.isEmpty()) {
        QFile output;
        return output.open(stdout, QIODevice::WriteOnly) && output.write(text) == text.size() ? 0 : 2;
    }
    QSaveFile file(outFile);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        err() << "design: cannot write " << outFile << ": " << file.errorString() << Qt::endl;
        return 2;
    }
    return 0;
}

// The file's warnings on standard error: they stop nothing.
void sayWarnings(const QString &file, const DesignReading &reading)
{
    if (!reading.warnings.empty())
        err() << describeProblems(file, reading.warnings, 50, "warning: ") << Qt::endl;
}

// Each file's errors and warnings on standard error, as every command says a file it cannot read; a
// file without errors is a line on standard output.
int checkDesigns(const QStringList &files)
{
    int status = 0;
    for (const QString &file : files) {
        const DesignReading reading = checkDesignFile(file);
        sayWarnings(file, reading);
        if (reading.problems.empty()) {
            out() << file << ": no errors" << Qt::endl;
            continue;
        }
        err() << describeProblems(file, reading.problems) << Qt::endl;
        status = 2;
    }
    return status;
}

// Each action a key map may run, a line each: its name, then what it does.
int listActions()
{
    int width = 0;
    for (const KeyActionInfo &a : keyActions())
        width = std::max(width, int(a.name.size()));
    for (const KeyActionInfo &a : keyActions())
        out() << a.name.leftJustified(width + 2) << a.does << '\n';
    out().flush();
    return 0;
}

} // namespace

int designCommand(const QStringList &args, const QString &outFile)
{
    if (args.value(0) == "export" && args.size() == 1)
        return exportDesign(outFile);
    if (args.value(0) == "check" && args.size() > 1 && outFile.isEmpty())
        return checkDesigns(args.mid(1));
    if (args.value(0) == "actions" && args.size() == 1 && outFile.isEmpty())
        return listActions();
    err() << "design: the command is \"design export [--out FILE]\", \"design check FILE...\" or \"design actions\""
          << Qt::endl;
    return 2;
}

std::optional<std::shared_ptr<const Design>> designOption(const QString &file, bool warn)
{
    if (file.isEmpty())
        return std::shared_ptr<const Design>();
    DesignReading reading = checkDesignFile(file);
    if (warn)
        sayWarnings(file, reading);
    if (!reading.problems.empty()) {
        err() << describeProblems(file, reading.problems) << Qt::endl;
        return std::nullopt;
    }
    return std::make_shared<const Design>(std::move(reading.design));
}

} // namespace studio
