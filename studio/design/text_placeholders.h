// The %1 to %9 of the device's texts, which it fills in as it runs: a design's wording keeps them.
#pragma once

#include <QString>

namespace studio {

// Why `wording` cannot stand for the device's text `source`: the %n it drops or adds, as
// "the wording of "Vol: %1" drops %1, which the device fills in"; empty where it keeps them all.
QString placeholderMismatch(const QString &source, const QString &wording);

} // namespace studio
