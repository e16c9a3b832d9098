// The remote's keys as the studio sees them: their words, where their zones and
// buttons lie, and the computer keys that stand for them.
#pragma once

#include <QRect>
#include <QStringList>
#include <array>
#include <vector>

class TfrmMain;
class QWidget;

namespace studio {

enum class Target { Zone, Button };         // a zone on the photograph, or a key button

struct RemoteKeyInfo {
    QString name;                            // POWER, UP, DOWN, LEFT, RIGHT, ENTER, RETURN, STOP
    QString zoneName, buttonName;            // the elements a click presses: imgUP, btnUP...
    QRect zone, button;                      // their places in the front panel's client area
    std::array<int, 2> computerKeys;         // the Qt::Key values that stand for it; 0 for none
    bool repeats;                            // a held computer key presses it again and again
    bool walked;                             // tried at every screen of the storyboard (POWER ends the program)
};

// Every key of the remote, in the device's order.
const std::vector<RemoteKeyInfo> &remoteKeys();
// The key a computer key stands for, or nullptr.
const RemoteKeyInfo *keyOfComputerKey(int qtKey);

// POWER, UP, DOWN, LEFT, RIGHT, ENTER, RETURN, STOP.
const QStringList &keyNames();

QWidget *zoneOf(TfrmMain &form, const QString &key);
QWidget *buttonOf(TfrmMain &form, const QString &key);

// The key a zone or a button presses, or an empty string for another element.
QString keyOfElement(const QString &objectName);

} // namespace studio
