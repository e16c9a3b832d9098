// The storyboard folder: a picture of each screen, its cards, the transition table and the state map.
#pragma once

#include "studio/explore/state_map.h"

namespace studio {

// Writes <pair>.png for each pair, storyboard.html, storyboard.png (all
// screens on one sheet), transitions.md, state-map.dot, elements.tsv and
// routes.tsv (storyboard_tables.h) into `folder`, and
// state-map.svg when Graphviz's dot is installed. Returns what could not be written, or an empty string.
QString writeStoryboard(const StateMap &map, const QString &folder);

// The transitions of a transitions.md written above; nothing for a folder without one.
std::optional<std::vector<Transition>> readTransitions(const QString &folder);
// A storyboard folder read back as the map it was written from: its screens (in their names'
// order), pictures, transitions, elements and costs; no routes or scenarios. Nothing without transitions.md.
std::optional<StateMap> readStoryboard(const QString &folder);

} // namespace studio
