// The key map's vocabulary: the keys it dispatches, the sets of states and
// displays a row holds for, and a design's rows with their actions by name.
#pragma once

#include "model/device.h"

#include <QString>
#include <array>
#include <cstdint>

// The remote's keys that the key map dispatches; POWER saves and ends the program, whatever the map.
enum class RemoteKey : std::uint8_t { Up, Down, Left, Right, Enter, Return, Stop };
constexpr int MappedKeyCount = 7;
// Their words in files, in the enum's order: the remote's words (frontpanel/remote_keys.cpp).
extern const std::array<const char *, MappedKeyCount> MappedKeyNames;

using StateSet = std::uint16_t;
using DisplaySet = std::uint16_t;

template <class... S> constexpr StateSet states(S... s) { return StateSet(((1u << s) | ...)); }
template <class... D> constexpr DisplaySet displays(D... d) { return DisplaySet(((1u << d) | ...)); }
constexpr DisplaySet anyDisplay = 0xFFFF;

constexpr bool holdsFor(StateSet s, DisplaySet d, TState state, TDisplay display)
{
    return (s & (1u << state)) && (d & (1u << display));
}

// A row of a design's key map: where it holds, the key, and the name of the controller's action it runs.
struct KeyBinding {
    StateSet states = 0;
    DisplaySet displays = anyDisplay;
    RemoteKey key = RemoteKey::Up;
    QString action;
    bool operator==(const KeyBinding &o) const
    {
        return states == o.states && displays == o.displays && key == o.key && action == o.action;
    }
};
