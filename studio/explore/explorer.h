// Walks the device breadth first from a start, with every navigation key and
// alarm event, and draws the state map of everything it reaches.
#pragma once

#include "studio/explore/state_map.h"

namespace studio {

struct ExploreStart {
    QDateTime at;                            // local date and time; the time zone is set before
    std::optional<QByteArray> preferences;   // the preferences file, or none
};

// The fixed start of the storyboard when none is given: a Monday morning.
QDateTime defaultExploreStart();

StateMap explore(const ExploreStart &start);

} // namespace studio
