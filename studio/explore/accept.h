// Accepting a new storyboard into the accepted one, one screen at a time or whole.
#pragma once

#include <QString>
#include <QStringList>

namespace studio {

// Whether `dir` holds a storyboard: explore wrote one there, or one was accepted into it.
bool isStoryboard(const QString &dir);

// Copies the named screens ("tsClock-tdClock", with or without ".png") from
// NEW into ACCEPTED; a screen NEW no longer has is removed from ACCEPTED.
// With no screen named, ACCEPTED becomes NEW's storyboard whole: every
// screen, the transition table, the map and the scenarios reaching the screens. Returns what went wrong, or an
// empty string; a name in neither folder is an error before anything is copied.
QString acceptScreens(const QString &acceptedDir, const QString &newDir, const QStringList &screens);

} // namespace studio
