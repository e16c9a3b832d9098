// Mirrors the state into the window and sets which key buttons can be clicked.
#include "app/TfrmMain.h"
#include "model/key_availability.h"

void TfrmMain::ReflectState()
{
    rgStates->setItemIndex(State);
    rgDisplays->setItemIndex(Display);
    UpdateButtons();
}

void TfrmMain::UpdateButtons()
{
    const std::optional<KeyFlags> flags = keyAvailability(context.design().availabilityRows(), State, Display);
    if (!flags)
        return;
    platform::KeyButton *const buttons[KeyButtonCount] = {btnRETURN, btnENTER, btnUP,  btnDOWN,
                                                          btnRIGHT,  btnLEFT,  btnPOWER};
    for (int i = 0; i < KeyButtonCount; ++i)
        buttons[i]->setEnabled((*flags)[i]);
}
