// Which key buttons are enabled in each (state, display) pair.
#pragma once

#include "model/key_map.h"
#include <array>
#include <optional>
#include <vector>

// The seven key buttons of the availability table: RETURN, ENTER, UP, DOWN,
// RIGHT, LEFT, POWER.
constexpr int KeyButtonCount = 7;

using KeyFlags = std::array<bool, KeyButtonCount>;

// A key button's word in files and its place in KeyFlags, in the order files list them.
struct KeyButtonName {
    const char *name;
    int flag;
};
extern const std::array<KeyButtonName, KeyButtonCount> KeyButtonNames;

// A row of an availability table: the pairs it holds for, and the key buttons it enables there.
struct AvailabilityRow {
    StateSet states = 0;
    DisplaySet displays = anyDisplay;
    KeyFlags flags{};
    bool operator==(const AvailabilityRow &o) const
    {
        return states == o.states && displays == o.displays && flags == o.flags;
    }
};

// The device's own table.
const std::vector<AvailabilityRow> &builtInAvailability();

// The flags of the first row of `rows` that holds for the pair, or nothing for
// a pair without a row (the buttons then keep the flags they have).
std::optional<KeyFlags> keyAvailability(const std::vector<AvailabilityRow> &rows, TState state, TDisplay display);
// The same in the device's own table.
std::optional<KeyFlags> keyAvailability(TState state, TDisplay display);
