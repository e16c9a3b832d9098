// --translations DIR and --locale L as the commands that take them read them.
#pragma once

#include "studio/rig/translations.h"

#include <optional>

namespace studio {

// The folder `dir` read into `folder` (none for an empty `dir`); false, with the reason on
// standard error as "COMMAND: REASON", where it cannot be read.
bool readTranslationsOption(const QString &command, const QString &dir,
                            std::shared_ptr<const TranslationFolder> &folder);

// The one locale --locale names ("de_DE", "en_XA"; `fallback` where none is given); none, with the
// reason on standard error as "COMMAND: REASON", where it names no locale or more than one.
std::optional<QString> readLocaleOption(const QString &command, const QString &asked, const QString &fallback);

} // namespace studio
