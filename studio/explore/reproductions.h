// A scenario for each screen of the storyboard: from the start, by its route of keys and
// alarm events (as waits of the virtual clock until the alarm's timer is due), to the
// screen, expected and photographed.
#pragma once

#include "studio/explore/explorer.h"
#include "studio/scenario/scenario.h"

namespace studio {

// An input of the map as a scenario's step: a key's press, or for an alarm
// timer's event a wait of `msUntilTimer` (nothing when the timer is not due).
std::optional<Step> routeStep(const QString &input, qint64 msUntilTimer);
// From `start` by `steps` to `pair`, which is expected and photographed.
Scenario reproduction(const ExploreStart &start, Pair pair, const std::vector<Step> &steps);

// Writes scenarios/<pair>.yaml into `folder`; returns what could not be written, or an empty string.
QString writeReproductions(const QMap<Pair, Scenario> &scenarios, const QString &folder);

} // namespace studio
