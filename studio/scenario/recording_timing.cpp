// The recording's clock: frames at real speed, long stretches cut short and captioned.
#include "studio/scenario/recording_timing.h"

#include <QStringList>
#include <algorithm>

namespace studio {

// Decides how long a frame stays up and what it says. frameTime leaves a stretch of up to
// LongestRealMs at its real length, 3000 ms included, and gives a longer one CutShownMs and a text
// from cutCaption. A short frame is raised to its minimum, the larger one where a press is also
// the last frame: 1000 ms, not 400.
FrameTime frameTime(qint64 virtualMs, bool pressed, bool last)
{
    if (virtualMs > LongestRealMs)
        return {CutShownMs, cutCaption(virtualMs)};
    const qint64 least = std::max(pressed ? PressShownMs : 0, last ? LastShownMs : 0);
    return {std::max(virtualMs, least), {}};
}

QString cutCaption(qint64 ms)
{
    static const struct {
        const char *unit;
        qint64 ms;
    } kUnits[] = {{"d", 86400000}, {"h", 3600000}, {"min", 60000}, {"s", 1000}};
    constexpr int count = int(std::size(kUnits));
    // The search stops before the last unit, so seconds are the fallback and anything under a
    // second reads "+ 0 s" instead of running off the table.
    const int first = int(std::find_if(std::begin(kUnits), std::end(kUnits) - 1,
                                       [&](const auto &u) { return ms >= u.ms; }) - std::begin(kUnits));
    QStringList parts{QString("%1 %2").arg(ms / kUnits[first].ms).arg(kUnits[first].unit)};
    if (first + 1 < count) {
        // For 8040000 ms the first unit is hours: the rest is 840000 ms, which makes 14 whole
        // minutes. What is smaller than the second unit is dropped, not rounded.
        const qint64 second = ms % kUnits[first].ms / kUnits[first + 1].ms;
        if (second > 0)
            parts << QString("%1 %2").arg(second).arg(kUnits[first + 1].unit);
    }
    return "+ " + parts.join(' ');
}

} // namespace studio
