// Exporting the built-in design, and reading the design a command is asked to show.
#include "studio/cli/design_command.h"
#include "studio/cli/console.h"
#include "studio/cli/writable.h"
#include "studio/design/design_yaml.h"

#include <QFile>
#include <QSaveFile>

namespace studio {

int designCommand(const QStringList &args, const QString &outFile)
{
    if (args.value(0) != "export" || args.size() != 1) {
        err() << "design: the command is \"design export [--out FILE]\"" << Qt::endl;
        return 2;
    }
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
