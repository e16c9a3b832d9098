// One editor widget for each kind of element property: it shows a value and reports the designer's changes.
#pragma once

#include "studio/design/design_properties.h"

#include <QWidget>
#include <functional>

namespace studio {

struct PropertyEditor {
    QWidget *widget = nullptr;
    std::function<void(const QVariant &)> show;   // shows a value without reporting it
};

// An editor of `property` for `element`; `changed` hears each new value.
PropertyEditor makePropertyEditor(const ElementLook &element, const ElementProperty &property,
                                  std::function<void(const QVariant &)> changed);

} // namespace studio
