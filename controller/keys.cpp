// The seven navigation keys: each dispatches through the key tables and
// closes with ReflectState, whether its button or its zone called it.
#include "app/TfrmMain.h"

void TfrmMain::handleKey(RemoteKey key)
{
    const KeyRow *found = nullptr;
    for (const std::vector<KeyRow> *table : {&ScreenKeys, &MenuKeys, &AlarmKeys})
        for (const KeyRow &row : *table)
            if (!found && row.matches(State, Display, key))
                found = &row;
    if (found)
        (this->*found->action)();
    ReflectState();
}

void TfrmMain::btnUPClick() { handleKey(RemoteKey::Up); }
void TfrmMain::btnDOWNClick() { handleKey(RemoteKey::Down); }
void TfrmMain::btnLEFTClick() { handleKey(RemoteKey::Left); }
void TfrmMain::btnRIGHTClick() { handleKey(RemoteKey::Right); }
void TfrmMain::btnENTERClick() { handleKey(RemoteKey::Enter); }
void TfrmMain::btnRETURNClick() { handleKey(RemoteKey::Return); }
void TfrmMain::btnSTOPClick() { handleKey(RemoteKey::Stop); }
