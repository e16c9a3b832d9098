// The command line's accepted storyboard: `review ACCEPTED NEW [--out DIR]`, `accept ACCEPTED NEW [SCREEN...] [--new]`.
#pragma once

#include <QStringList>

namespace studio {

int reviewCommand(const QStringList &args, const QString &outDir, bool quiet);
// ACCEPTED must hold a storyboard, unless `startNew` asks for one to be started there.
int acceptCommand(const QStringList &args, bool startNew);

} // namespace studio
