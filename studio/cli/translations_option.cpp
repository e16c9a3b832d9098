// The --translations and --locale options read once for every command that takes them.
#include "studio/cli/translations_option.h"
#include "studio/cli/console.h"
#include "studio/lint/conditions.h"

#include <stdexcept>

namespace studio {

// Reads the options for translations and locale for the commands that take them, printing the
// reason for a refusal here under the command's name, so that callers only have to return their
// status.
bool readTranslationsOption(const QString &command, const QString &dir,
                            std::shared_ptr<const TranslationFolder> &folder)
{
    // Cleared first, so an empty `dir` leaves no earlier folder behind.
    folder = nullptr;
    if (dir.isEmpty())
        return true;
    QString problem;
    folder = TranslationFolder::read(dir, &problem);
    if (!folder)
        err() << command << ": " << problem << Qt::endl;
    return folder != nullptr;
}

std::optional<QString> readLocaleOption(const QString &command, const QString &asked, const QString &fallback)
{
    if (asked.isEmpty())
        return fallback;
    try {
        // The name as lintLocale gives it, not as typed.
        return lintLocale(asked).name;
    } catch (const std::invalid_argument &) {
        err() << command << ": --locale takes one locale such as de_DE or en_XA, not \"" << asked << "\"" << Qt::endl;
        return std::nullopt;
    }
}

} // namespace studio
