// The remote's keys: zones over the photograph, key buttons, handlers and computer keys.
#include "frontpanel/remote_keys.h"
#include "app/TfrmMain.h"

// POWER ends the program: held, it does not repeat, and the storyboard does not try it.
const std::array<RemoteKeyRow, 8> RemoteKeys = {{
    {"POWER", &TfrmMain::btnPOWERClick, &TfrmMain::imgPower, "imgPower", {533, 61, 57, 31}, 7,
     &TfrmMain::btnPOWER, "btnPOWER", {444, 88}, "power", 7, {Qt::Key_P, 0}, false, false},
    {"UP", &TfrmMain::btnUPClick, &TfrmMain::imgUP, "imgUP", {616, 120, 105, 33}, 1,
     &TfrmMain::btnUP, "btnUP", {356, 48}, "up", 5, {Qt::Key_Up, 0}, true, true},
    {"DOWN", &TfrmMain::btnDOWNClick, &TfrmMain::imgDOWN, "imgDOWN", {616, 216, 105, 33}, 2,
     &TfrmMain::btnDOWN, "btnDOWN", {356, 128}, "down", 1, {Qt::Key_Down, 0}, true, true},
    {"LEFT", &TfrmMain::btnLEFTClick, &TfrmMain::imgLEFT, "imgLEFT", {575, 153, 46, 62}, 3,
     &TfrmMain::btnLEFT, "btnLEFT", {316, 88}, "left", 2, {Qt::Key_Left, 0}, true, true},
    {"RIGHT", &TfrmMain::btnRIGHTClick, &TfrmMain::imgRIGHT, "imgRIGHT", {719, 153, 46, 62}, 4,
     &TfrmMain::btnRIGHT, "btnRIGHT", {396, 88}, "right", 4, {Qt::Key_Right, 0}, true, true},
    {"ENTER", &TfrmMain::btnENTERClick, &TfrmMain::imgENTER, "imgENTER", {640, 159, 62, 49}, 0,
     &TfrmMain::btnENTER, "btnENTER", {356, 88}, "enter", 3, {Qt::Key_Return, Qt::Key_Enter}, true, true},
    {"RETURN", &TfrmMain::btnRETURNClick, &TfrmMain::imgRETURN, "imgRETURN", {539, 243, 45, 33}, 6,
     &TfrmMain::btnRETURN, "btnRETURN", {268, 88}, "return", 0, {Qt::Key_Backspace, 0}, true, true},
    {"STOP", &TfrmMain::btnSTOPClick, &TfrmMain::imgSTOP, "imgSTOP", {758, 242, 45, 33}, 5,
     &TfrmMain::btnSTOP, "btnSTOP", {440, 16}, "stop", 6, {Qt::Key_S, 0}, true, true},
}};

// Finds a key by comparing its word with each row in turn. The match is exact and case-sensitive:
// "UP" gives the second row, while "up", which is only that row's glyph name, gives nullptr. The
// result points into the constant table, so it stays valid for the whole run and must not be
// deleted.
const RemoteKeyRow *remoteKey(const QString &name)
{
    // The flags of a row play no part in the search, so POWER is found although it is neither
    // repeated nor walked; a caller that must leave it out has to test the flags itself.
    for (const RemoteKeyRow &row : RemoteKeys)
        if (name == QLatin1String(row.name))
            return &row;
    // An unknown word is an ordinary result, not an error, so callers check the pointer before
    // using the row.
    return nullptr;
}
