// The key map as the Keys dock shows it, without a widget: each row with the screens it holds for,
// its key and action, whether its key's button is enabled, the rows of the screen shown first;
// and the edits of an action or of a button's availability as new designs.
#pragma once

#include "model/design.h"
#include "studio/explore/state_map.h"

#include <memory>
#include <optional>
#include <vector>

namespace studio {

struct KeyMapRow {
    std::size_t index = 0;                   // in the design's key map
    QString screens;                         // "tsClockAlarm1, tsClockAlarm2 · tdHour"
    QString key;                             // "ENTER"
    QString action;
    bool here = false;                       // it holds for the screen shown
    bool hiddenHere = false;                 // and an earlier row for its key holds there too
    // Its key's button on the screen shown, for a row that holds there: none where the key has no button.
    std::optional<bool> enabledHere;
    QString enabled;                         // over its screens: "yes", "no", "on 2 of 5 screens", "-" without a button
};

// The rows of `design`'s key map (the device's own where it gives none), those holding for `shown`
// first, each part in the map's order; `enabled` counts over `screens`, those the device reaches.
std::vector<KeyMapRow> keyMapTable(const Design &design, std::optional<Pair> shown, const std::vector<Pair> &screens);

// `design` with row `index` of its key map running `action`: its key map from then on its own.
std::shared_ptr<Design> withAction(const Design &design, std::size_t index, const QString &action);
// `design` with the button of `key` enabled or not on the screen `shown` alone: the availability
// row for that screen alone changed, or one put first where the screen shares its row.
std::shared_ptr<Design> withEnabled(const Design &design, Pair shown, const QString &key, bool enabled);

} // namespace studio
