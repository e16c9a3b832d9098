// The properties of a design's elements: their names in a file and in the property panel, and their values.
#pragma once

#include "model/design.h"

#include <QVariant>
#include <vector>

Q_DECLARE_METATYPE(platform::Colour)

namespace studio {

enum class PropertyType {
    Point,       // QPoint: [left, top]
    Size,        // QSize: [width, height]
    Text,        // QString
    TextList,    // QStringList
    Number,      // int
    Switch,      // bool: true or false
    Colour,      // platform::Colour: a named colour or #rrggbb
    Align,       // int, a platform::Align: none, top, bottom or client
    ShapeKind,   // bool, a circle: circle or ellipse
};

struct ElementProperty {
    const char *key;             // in a file: "place", "font.size" for size in font: {...}
    const char *label;           // in the property panel
    PropertyType type;
    unsigned kinds;              // a bit for each ElementKind it belongs to
    QVariant (*get)(const ElementLook &);
    void (*set)(ElementLook &, const QVariant &);
    int minimum = 0, maximum = 0;   // a number's or a point's or a size's bounds
    unsigned noneKinds = 0;      // where a colour may be none: the parent's colour shows
};

// Every property, in the order files and the property panel list them.
const std::vector<ElementProperty> &elementProperties();
const ElementProperty *elementProperty(const QString &key);
bool hasProperty(const ElementLook &element, const ElementProperty &property);
// Whether the device sets the property's value itself as it runs, whatever a design gives: a
// label's caption that shows a time, a date or one of the texts.
bool deviceSets(const ElementLook &element, const ElementProperty &property);
// Whether the colour may be none: a label's background then is its parent's colour.
bool acceptsNone(const ElementLook &element, const ElementProperty &property);

// The names of platform::Align's values in a file: none, top, bottom, client.
QStringList alignNames();

// The element kind's name in a file and the property panel: "label", "panel"...
QString kindName(ElementKind kind);

} // namespace studio
