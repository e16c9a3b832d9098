// The command line's accepted storyboard: `accept ACCEPTED NEW [SCREEN...]`.
#pragma once

#include <QStringList>

namespace studio {

int acceptCommand(const QStringList &args);

} // namespace studio
