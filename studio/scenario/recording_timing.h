// How long a recording shows each frame: the device's own time, but a press seen and a long stretch cut short.
#pragma once

#include <QString>
#include <QtGlobal>

namespace studio {

constexpr qint64 LongestRealMs = 3000;       // a stretch longer than this is cut short...
constexpr qint64 CutShownMs = 1500;          // ...to this, captioned with its real length
constexpr qint64 PressShownMs = 400;         // a press takes no virtual time: its frame is seen this long at least
constexpr qint64 LastShownMs = 1000;         // the last frame, before the loop starts again

struct FrameTime {
    qint64 ms = 0;                           // how long the recording shows the frame
    QString caption;                         // "+ 2 h 14 min" where the stretch was cut short; else empty
};

// The frame the device showed for `virtualMs`: after a key press or not, and the last of the recording or not.
FrameTime frameTime(qint64 virtualMs, bool pressed, bool last);

// "+ 45 s", "+ 1 min 30 s", "+ 2 h 14 min", "+ 3 d 1 h": the two largest units, whole, a zero second one left out.
QString cutCaption(qint64 ms);

} // namespace studio
