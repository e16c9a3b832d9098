// The navigation keys: each dispatches through the key map and closes with
// ReflectState, whether its button or its zone called it.
#include "app/TfrmMain.h"

const std::vector<KeyRow> &TfrmMain::builtInKeys()
{
    // Joined once, on the first call, so the reference returned stays valid. The order of the
    // tables matters: where rows of two tables match the same key, the one from the earlier table
    // runs.
    static const std::vector<KeyRow> rows = [] {
        std::vector<KeyRow> all;
        for (const std::vector<KeyRow> *table : {&ScreenKeys, &MenuKeys, &AlarmKeys})
            all.insert(all.end(), table->begin(), table->end());
        return all;
    }();
    return rows;
}

// A map in the context replaces the built-in rows altogether; the two are not merged.
const std::vector<KeyRow> &TfrmMain::keyMap() const { return context.keys ? *context.keys : builtInKeys(); }

void TfrmMain::handleKey(RemoteKey key)
{
    for (const KeyRow &row : keyMap())
        if (row.matches(State, Display, key)) {
            (this->*row.action)();
            // The action may have changed State or Display, and without this a later row could
            // match the new screen and run on the same press.
            break;
        }
    // Reached even when no row matched.
    ReflectState();
}

void TfrmMain::btnUPClick() { handleKey(RemoteKey::Up); }
void TfrmMain::btnDOWNClick() { handleKey(RemoteKey::Down); }
void TfrmMain::btnLEFTClick() { handleKey(RemoteKey::Left); }
void TfrmMain::btnRIGHTClick() { handleKey(RemoteKey::Right); }
void TfrmMain::btnENTERClick() { handleKey(RemoteKey::Enter); }
void TfrmMain::btnRETURNClick() { handleKey(RemoteKey::Return); }
void TfrmMain::btnSTOPClick() { handleKey(RemoteKey::Stop); }
