// The remote's keys by name, and the zone on the photograph and the key button of each.
#pragma once

#include <QStringList>

class TfrmMain;
class QWidget;

namespace studio {

enum class Target { Zone, Button };         // a zone on the photograph, or a key button

// POWER, UP, DOWN, LEFT, RIGHT, ENTER, RETURN, STOP.
const QStringList &keyNames();

QWidget *zoneOf(TfrmMain &form, const QString &key);
QWidget *buttonOf(TfrmMain &form, const QString &key);

// The key a zone or a button presses, or an empty string for another element.
QString keyOfElement(const QString &objectName);

} // namespace studio
