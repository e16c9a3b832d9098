// The studio's --help and --version texts, in the GNU forms, printed without a display.
#pragma once

#include <QString>

namespace studio {

QString helpText();                          // Usage: harlonpell-studio ..., the commands, the window's options, exit statuses
QString commandHelp(const QString &command); // Usage: harlonpell-studio COMMAND ..., what it does, its options
QString versionText();                       // harlonpell-studio 1.0, then the copyright

} // namespace studio
