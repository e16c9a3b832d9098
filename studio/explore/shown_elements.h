// What each element in view on the device's screen shows, read from the rig for the storyboard's table.
#pragma once

#include "studio/explore/state_map.h"

namespace studio {

// The elements in view now, in stacking order (the last on top), with their places in their
// parents, texts, fonts and colours, and how far a text runs past what is left of it in view.
std::vector<ShownElement> shownElements(const DeviceRig &rig);

} // namespace studio
