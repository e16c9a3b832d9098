// How the design writer spells one value in a flow context: the same spelling a whole file gets.
#pragma once

#include "studio/design/design_properties.h"

#include <QByteArray>

namespace studio {

// "[20, 100]", "clTeal", "\"Reste : %1'\"", "true"...
QByteArray propertyYaml(const ElementProperty &property, const QVariant &value);
// A named colour, #rrggbb (quoted) or none.
QByteArray colourYaml(const platform::Colour &colour);
// Double-quoted, with YAML's escapes.
QByteArray textYaml(const QString &text);

} // namespace studio
