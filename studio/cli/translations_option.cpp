// The --translations option read once for every command that takes it.
#include "studio/cli/translations_option.h"
#include "studio/cli/console.h"

namespace studio {

bool readTranslationsOption(const QString &command, const QString &dir,
                            std::shared_ptr<const TranslationFolder> &folder)
{
    folder = nullptr;
    if (dir.isEmpty())
        return true;
    QString problem;
    folder = TranslationFolder::read(dir, &problem);
    if (!folder)
        err() << command << ": " << problem << Qt::endl;
    return folder != nullptr;
}

} // namespace studio
