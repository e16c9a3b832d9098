// The prototype as one HTML file that needs nothing beside it: every picture inside it, its script
// and style inline, the transitions as a JSON table.
#pragma once

#include "studio/explore/prototype.h"

#include <QByteArray>
#include <QString>

namespace studio {

QByteArray prototypePage(const Prototype &prototype);

// Writes the page into `file`, replacing it whole; what could not be written, or an empty string.
QString writePrototypePage(const Prototype &prototype, const QString &file);

} // namespace studio
