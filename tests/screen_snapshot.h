// What the keys of the clock, radio and weather screens can change, as text,
// so a test can name exactly the fields a key changed.
#pragma once

#include "form_fixture.h"

#include <QMap>

inline QMap<QString, QString> screenSnapshot(FormFixture &f)
{
    TfrmMain &m = *f.form;
    auto shown = [](const QWidget *w) { return w->isHidden() ? QString("hidden") : QString("shown"); };
    return {
        {"Volume", QString::number(m.Volume)},
        {"Preset", QString::number(m.CurrentPreset)},
        {"SleepTime", QString::number(m.SleepTime)},
        {"volText", m.lblVolumeControl->caption()},
        {"volLabel", m.lblVolume->caption() + "/" + shown(m.lblVolume)},
        {"preset", m.lblPreset->caption()},
        {"timeLeft", shown(m.lblTimeLeft)},
        {"timeLeftText", m.lblTimeLeft->caption()},
        {"infos", shown(m.pnRightInfos)},
        {"clock", shown(m.pnDisplay)},
        {"weather", shown(m.pnWeather)},
        {"alarmPage", shown(m.pnAlarm)},
        {"sat", shown(m.imgSatView)},
        {"next", shown(m.lblWeatherNextDays)},
        {"weatherDate", m.lblWeatherDate->caption()},
        {"slept", QString::number(f.clock.steadyMs())},
    };
}

// The fields whose values differ, as "field=value" in the order of the names.
inline QString snapshotDiff(const QMap<QString, QString> &before, const QMap<QString, QString> &after)
{
    QStringList changes;
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (before.value(it.key()) != it.value())
            changes << it.key() + "=" + it.value();
    return changes.join(' ');
}
