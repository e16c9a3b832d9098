// The command line's accepted storyboard: `review ACCEPTED NEW [--out DIR]`, `accept ACCEPTED NEW [SCREEN...]`.
#pragma once

#include <QStringList>

namespace studio {

int reviewCommand(const QStringList &args, const QString &outDir, bool quiet);
int acceptCommand(const QStringList &args);

} // namespace studio
