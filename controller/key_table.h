// Key dispatch as tables: each row names the states and displays it holds
// for, the key, and the action to run.
#pragma once

#include "model/key_map.h"

class TfrmMain;

struct KeyRow {
    StateSet states;
    DisplaySet displays;
    RemoteKey key;
    void (TfrmMain::*action)();

    bool matches(TState s, TDisplay d, RemoteKey k) const { return k == key && holdsFor(states, displays, s, d); }
};

// An action a key map may run: its name in design files, the member, and what it does.
struct KeyAction {
    const char *name;
    void (TfrmMain::*action)();
    const char *does;
};
