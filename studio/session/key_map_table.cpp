// Rows read from the design's key map and availability table, the device's own where it gives none.
#include "studio/session/key_map_table.h"
#include "studio/design/design_keys.h"
#include "studio/rig/key_actions.h"

namespace studio {

namespace {

// Bit i of a set stands for the name at index i of its list, so a set of 5 (bits 0 and 2) names
// the first and third entries. The displays are left out when the row holds on any of them.
QString screensOf(StateSet states, DisplaySet displays)
{
    const auto names = [](const QStringList &all, std::uint16_t set) {
        QStringList named;
        for (int i = 0; i < all.size(); ++i)
            if (set & (1u << i))
                named << all[i];
        return named.join(", ");
    };
    return displays == anyDisplay ? names(StateNames, states)
                                  : names(StateNames, states) + " \u00b7 " + names(DisplayNames, displays);
}

// The flag of a key's button; none for a key without one (STOP).
std::optional<int> buttonOf(const QString &key)
{
    for (const KeyButtonName &button : KeyButtonNames)
        if (key == QLatin1String(button.name))
            return button.flag;
    return std::nullopt;
}

// The reference can point into `design` itself, so it is good only while that design lives and
// keeps its key map.
const std::vector<KeyBinding> &keysOf(const Design &design) { return design.keys ? *design.keys : builtInKeyMap(); }

} // namespace

std::vector<KeyMapRow> keyMapTable(const Design &design, std::optional<Pair> shown, const std::vector<Pair> &screens)
{
    const std::vector<KeyBinding> &keys = keysOf(design);
    const std::vector<AvailabilityRow> &availability = design.availabilityRows();
    std::vector<KeyMapRow> here, elsewhere;
    // One flag per key, set by the first row that holds on the shown screen. Of two such rows for
    // one key, the earlier stays visible and the later gets `hiddenHere`, so the loop must run in
    // the map's order.
    std::vector<bool> keyTaken(MappedKeyCount, false);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const KeyBinding &b = keys[i];
        KeyMapRow row;
        row.index = i;
        row.screens = screensOf(b.states, b.displays);
        row.key = MappedKeyNames[std::size_t(b.key)];
        row.action = b.action;
        const std::optional<int> button = buttonOf(row.key);
        // With no screen shown this is false for every row, and the table keeps the map's plain
        // order.
        row.here = shown && holdsFor(b.states, b.displays, shown->state, shown->display);
        if (row.here) {
            row.hiddenHere = keyTaken[std::size_t(b.key)];
            keyTaken[std::size_t(b.key)] = true;
            if (const std::optional<KeyFlags> flags = keyAvailability(availability, shown->state, shown->display);
                flags && button)
                row.enabledHere = (*flags)[std::size_t(*button)];
        }
        // Over the screens the device reaches where the row holds.
        int counted = 0, enabled = 0;
        // A screen counts only if the row holds there and the availability rows give an answer for
        // it. Rows hidden by an earlier one are counted too.
        for (Pair p : screens)
            if (const std::optional<KeyFlags> flags = keyAvailability(availability, p.state, p.display);
                flags && button && holdsFor(b.states, b.displays, p.state, p.display)) {
                ++counted;
                enabled += (*flags)[std::size_t(*button)] ? 1 : 0;
            }
        // The zero test must come before the comparison: with nothing counted, 0 == 0 would read
        // "yes". With 5 counted and 2 enabled the text is "on 2 of 5 screens".
        row.enabled = !button || counted == 0 ? QString("-")
                      : enabled == counted    ? QString("yes")
                      : enabled == 0          ? QString("no")
                                              : QString("on %1 of %2 screens").arg(enabled).arg(counted);
        (row.here ? here : elsewhere).push_back(row);
    }
    here.insert(here.end(), elsewhere.begin(), elsewhere.end());
    return here;
}

std::shared_ptr<Design> withAction(const Design &design, std::size_t index, const QString &action)
{
    auto after = std::make_shared<Design>(design);
    std::vector<KeyBinding> keys = keysOf(design);
    // An index past the end changes no action, yet the copy still receives a key map of its own.
    if (index < keys.size())
        keys[index].action = action;
    after->keys = keys;
    return after;
}

std::shared_ptr<Design> withEnabled(const Design &design, Pair shown, const QString &key, bool enabled)
{
    auto after = std::make_shared<Design>(design);
    std::vector<AvailabilityRow> rows =
        design.availability ? *design.availability : gatheredAvailability(builtInAvailability());
    const std::optional<int> button = buttonOf(key);
    if (!button)
        return after;
    // Sets of a single bit, so that they match one screen alone: state 3 becomes 1 << 3 = 8.
    const StateSet state = StateSet(1u << shown.state);
    const DisplaySet display = DisplaySet(1u << shown.display);
    const auto first = std::find_if(rows.begin(), rows.end(), [&](const AvailabilityRow &r) {
        return holdsFor(r.states, r.displays, shown.state, shown.display);
    });
    // Only a row for exactly this screen may change in place; changing a shared one would alter
    // its other screens as well.
    if (first != rows.end() && first->states == state && first->displays == display) {
        first->flags[std::size_t(*button)] = enabled;
    } else {
        // Starting from the shared row's flags keeps the other buttons as they were on this
        // screen.
        AvailabilityRow own{state, display, first != rows.end() ? first->flags : KeyFlags{}};
        own.flags[std::size_t(*button)] = enabled;
        // At the front it comes before the shared row, so the next edit of this screen finds it
        // first and changes it in place.
        rows.insert(rows.begin(), own);
    }
    after->availability = rows;
    return after;
}

} // namespace studio
