// Two sets of the eleven saved values, and the file that eleven single writes make of them.
#pragma once

#include "app/TfrmMain.h"
#include "platform/inifile.h"

#include <QFile>
#include <QTemporaryDir>

struct SavedValues {
    std::uint16_t sleepTime, snoozeDelay, volume, brightness, preset;
    bool enabled1;
    TDateTime time1;
    std::uint8_t days1;
    bool enabled2;
    TDateTime time2;
    std::uint8_t days2;
};

// Every value differs between the two, so a file that mixes them shows.
inline const SavedValues kSavedValues[2] = {
    {37, 5, 42, 80, 3, true, 6.5 / 24, adMondayToFriday, false, 8.0 / 24, adWeekend},
    {60, 1, 100, 100, 1, false, 7.25 / 24, adAllDays, true, 9.75 / 24, adMondayToSaturday},
};

inline void setSavedValues(TfrmMain &m, const SavedValues &v)
{
    m.SleepTime = v.sleepTime;
    m.SnoozeDelay = v.snoozeDelay;
    m.Volume = v.volume;
    m.Brightness = v.brightness;
    m.CurrentPreset = v.preset;
    m.Alarm1.Enabled = v.enabled1;
    m.Alarm1.Time = v.time1;
    m.Alarm1.Days = v.days1;
    m.Alarm2.Enabled = v.enabled2;
    m.Alarm2.Time = v.time2;
    m.Alarm2.Days = v.days2;
}

// The bytes that the eleven keys, written one at a time in their order,
// make of the file `before`: what POWER must write.
inline QByteArray writtenOneByOne(const QByteArray &before, const SavedValues &v)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("harlonpell.Ini");
    if (!before.isNull()) {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(before);
    }
    platform::IniFile ini(path);
    ini.writeInteger("Preferences", "SleepTime", v.sleepTime);
    ini.writeInteger("Preferences", "SnoozeDelay", v.snoozeDelay);
    ini.writeInteger("Configuration", "Volume", v.volume);
    ini.writeInteger("Configuration", "Brightness", v.brightness);
    ini.writeInteger("Configuration", "CurrentPreset", v.preset);
    ini.writeBool("Alarm1", "Enabled", v.enabled1);
    ini.writeTime("Alarm1", "Time", v.time1);
    ini.writeInteger("Alarm1", "Days", v.days1);
    ini.writeBool("Alarm2", "Enabled", v.enabled2);
    ini.writeTime("Alarm2", "Time", v.time2);
    ini.writeInteger("Alarm2", "Days", v.days2);
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
