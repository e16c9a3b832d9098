// Checking what a scenario expects against the window and the preferences file as they are now.
#pragma once

#include "studio/rig/device_rig.h"
#include "studio/scenario/scenario.h"

#include <QColor>
#include <optional>

namespace studio {

// Each expectation that does not hold, as what was expected and what was
// found; empty when all hold. With the device off (POWER ended it) only
// saved values can hold.
QStringList unmet(const Expect &expect, const DeviceRig &rig);

// A colour by its name (clTeal, clBtnFace...) or as #rrggbb.
std::optional<QColor> colourByName(const QString &name);
// The name of a named colour, else #rrggbb.
QString colourName(const QColor &colour);

} // namespace studio
