// The device model: states, displays, day rules and alarms.
#pragma once

#include "platform/datetime.h"
#include <QStringList>
#include <cstdint>
#include <tuple>

// The device state; the names are also the items of the state mirror.
enum TState : std::uint8_t {
    tsClock,
    tsClockAlarm1,
    tsClockAlarm2,
    tsDisplay,
    tsClockRadio,
    tsClockRadioAlarm,
    tsClockRadioSleeptimer,
    tsWeather,
    tsRadio,        // declared, never entered
    tsRadioTempo,   // declared, never entered
    tsConfig,       // declared, never entered
};

// The page or cursor position shown; the names are also the items of the display mirror.
enum TDisplay : std::uint8_t {
    tdClock,
    tdClockRadio,
    tdWeather,
    tdWeatherSat,
    tdWeather7J,
    tdRadio,        // declared, never entered
    tdAlarm,
    tdDays,
    tdHour,
    tdMinute,
    tdDisplay,
    tdBrightness,
};

// An alarm's day rule; the value is the item index in the day-rule list.
enum TAlarmDays : std::uint8_t {
    adRunOnce,
    adWeekend,
    adMondayToFriday,
    adMondayToSaturday,
    adAllDays,
};

struct TAlarm {
    bool Enabled = false;
    TDateTime Time = 0;      // time of day only: 0 <= Time < 1
    std::uint8_t Days = adRunOnce;   // a TAlarmDays value; the file may hold up to 255
    bool Ringing = false;

    auto members() const { return std::tie(Enabled, Time, Days, Ringing); }
    bool operator==(const TAlarm &o) const { return members() == o.members(); }
};

// Everything the controller keeps from one event to the next. The window holds
// it as one value, so that a copy of it, with the window's elements and timers,
// puts the device back where it stood.
struct ControllerState {
    TState State = tsClock;
    TDisplay Display = tdClock;
    std::uint16_t SleepTime = 0;
    std::uint16_t SnoozeDelay = 0;
    std::uint16_t Volume = 0;
    std::uint16_t Brightness = 0;
    std::uint16_t CurrentPreset = 0;
    // Ticks counted in the sleep timer since its last count-down step; never
    // reset on entering or leaving the sleep timer, 0 when the program starts.
    std::uint16_t SleepTickCount = 0;
    TAlarm Alarm1;
    TAlarm Alarm2;
    TDateTime SavedAlarmTime = 0;

    // Every member, in order: what equal states share.
    auto members() const
    {
        return std::tie(State, Display, SleepTime, SnoozeDelay, Volume, Brightness, CurrentPreset, SleepTickCount,
                        Alarm1, Alarm2, SavedAlarmTime);
    }
    bool operator==(const ControllerState &o) const { return members() == o.members(); }
    bool operator!=(const ControllerState &o) const { return !(*this == o); }
};

extern const QStringList StateNames;     // item texts of the state mirror
extern const QStringList DisplayNames;   // item texts of the display mirror

constexpr int AlarmDayCount = 5;            // the day rules; their colours and names are in the design
