// The controller's key map as design files name it: its actions by name and
// the device's own rows.
#pragma once

#include "model/key_map.h"

#include <QStringList>
#include <vector>

namespace studio {

struct KeyActionInfo {
    QString name;                            // enterSleepTimer, hourUp, nothing...
    QString does;                            // a short sentence
};

// Every action a key map may run, in the controller's order.
const std::vector<KeyActionInfo> &keyActions();
const QStringList &keyActionNames();

// The device's own key map, with its actions by name, in the order a key consults it.
const std::vector<KeyBinding> &builtInKeyMap();

} // namespace studio
