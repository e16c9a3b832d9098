// Key dispatch as tables: each row names the states and displays it holds
// for, the key, and the action to run.
#pragma once

#include "model/device.h"
#include <cstdint>

class TfrmMain;

enum class RemoteKey : std::uint8_t { Up, Down, Left, Right, Enter, Return, Stop };

using StateSet = std::uint16_t;
using DisplaySet = std::uint16_t;

template <class... S> constexpr StateSet states(S... s) { return StateSet(((1u << s) | ...)); }
template <class... D> constexpr DisplaySet displays(D... d) { return DisplaySet(((1u << d) | ...)); }
constexpr DisplaySet anyDisplay = 0xFFFF;

struct KeyRow {
    StateSet states;
    DisplaySet displays;
    RemoteKey key;
    void (TfrmMain::*action)();

    bool matches(TState s, TDisplay d, RemoteKey k) const
    {
        return k == key && (states & (1u << s)) && (displays & (1u << d));
    }
};
