// Exporting the built-in design, checking design files, and reading the design a command is asked to show.
#include "studio/cli/design_command.h"
#include "studio/cli/console.h"
#include "studio/cli/writable.h"
#include "studio/design/design_yaml.h"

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

// Each file's errors on standard error, as every command says a file it cannot read; a file
// without any is a line on standard output.
int checkDesigns(const QStringList &files)
{
    int status = 0;
    for (const QString &file : files) {
        const DesignReading reading = checkDesignFile(file);
        if (reading.problems.empty()) {
            out() << file << ": no errors" << Qt::endl;
            continue;
        }
        err() << describeProblems(file, reading.problems) << Qt::endl;
        status = 2;
    }
    return status;
}

} // namespace

int designCommand(const QStringList &args, const QString &outFile)
{
    if (args.value(0) == "export" && args.size() == 1)
        return exportDesign(outFile);
    if (args.value(0) == "check" && args.size() > 1 && outFile.isEmpty())
        return checkDesigns(args.mid(1));
    err() << "design: the command is \"design export [--out FILE]\" or \"design check FILE...\"" << Qt::endl;
    return 2;
}

std::optional<std::shared_ptr<const Design>> designOption(const QString &file)
{
    if (file.isEmpty())
        return std::shared_ptr<const Design>();
    try {
        return std::make_shared<const Design>(readDesign(file));
    } catch (const DesignError &e) {
        err() << e.message() << Qt::endl;
        return std::nullopt;
    }
}

} // namespace studio
