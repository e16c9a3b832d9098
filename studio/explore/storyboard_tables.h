// The storyboard's tables beside its pictures: the elements in view on each screen, and the route to
// each; and which screens a storyboard folder holds.
#pragma once

#include "studio/explore/state_map.h"

namespace studio {

// elements.tsv and routes.tsv in `folder`; false when one cannot be written.
bool writeStoryboardTables(const StateMap &map, const QString &folder);
// The screens whose pictures a storyboard folder holds, by name ("tsClock-tdClock"), sorted.
QStringList storyboardScreens(const QString &folder);
// What those files say; empty for a folder without them. A table of an older storyboard gives
// places and sizes on the screen only: its elements are not `described`.
QMap<Pair, std::vector<ShownElement>> readScreenElements(const QString &folder);
QMap<Pair, QStringList> readRoutes(const QString &folder);

} // namespace studio
