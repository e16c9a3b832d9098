// The remote's keys, one row each: every place that names a key, its zone, its button or its computer key reads it here.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>

class TfrmMain;
namespace platform {
class Image;
class KeyButton;
}

constexpr QSize KeyButtonSize(40, 40);

struct RemoteKeyRow {
    const char *name;                        // the key's word: its button's caption, scenarios, logs
    void (TfrmMain::*handler)();             // what a press of its zone or button runs
    platform::Image *TfrmMain::*zone;        // its transparent zone over the photograph
    const char *zoneName;
    QRect zoneRect;
    int zoneStacking;                        // creation order among the zones, lowest first
    platform::KeyButton *TfrmMain::*button;  // its key button, KeyButtonSize
    const char *buttonName;
    QPoint buttonPlace;
    const char *glyph;                       // :/glyphs/<glyph>.bmp
    int buttonStacking;                      // creation order among the buttons, lowest first
    std::array<int, 2> computerKeys;         // the Qt::Key values that stand for it on a computer; 0 for none
    bool repeats;                            // a held computer key presses it again and again
    bool walked;                             // tried at every screen of the storyboard (POWER ends the program)
};

extern const std::array<RemoteKeyRow, 8> RemoteKeys;

// The row of the key with that word, or nullptr.
const RemoteKeyRow *remoteKey(const QString &name);
