// --translations DIR as the commands that take it read it.
#pragma once

#include "studio/rig/translations.h"

namespace studio {

// The folder `dir` read into `folder` (none for an empty `dir`); false, with the reason on
// standard error as "COMMAND: REASON", where it cannot be read.
bool readTranslationsOption(const QString &command, const QString &dir,
                            std::shared_ptr<const TranslationFolder> &folder);

} // namespace studio
