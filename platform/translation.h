// The wording a program shows for one of its texts: through the translator of its context.
#pragma once

#include <QString>

namespace platform {

// `source` in the current context's translator, else in the application's
// translators, else `source` itself.
QString translated(const char *context, const QString &source);

} // namespace platform
