// The studio's --help and --version texts, in the GNU forms, printed without a display.
#pragma once

#include <QString>

namespace studio {

QString helpText();                          // Usage: harlonpell-studio ..., the commands, options and exit statuses
QString versionText();                       // harlonpell-studio 1.0, then the copyright

} // namespace studio
