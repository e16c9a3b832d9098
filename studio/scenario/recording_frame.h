// A recording's picture: the simulated screen, a strip of the remote's keys below it with the one
// just pressed lit, and the caption of a stretch cut short.
#pragma once

#include <QImage>
#include <QString>

namespace studio {

constexpr int KeyStripHeight = 30;

// `screen` null: the device is off, a dark screen of `screenSize`. `litKey` empty: no key lit.
QImage recordingFrame(const QImage &screen, QSize screenSize, const QString &litKey, const QString &caption);

} // namespace studio
