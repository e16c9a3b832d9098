// The names of the device model's states and displays.
#include "model/device.h"

const QStringList StateNames = {
    "tsClock", "tsClockAlarm1", "tsClockAlarm2", "tsDisplay", "tsClockRadio", "tsClockRadioAlarm",
    "tsClockRadioSleeptimer", "tsWeather", "tsRadio", "tsRadioTempo", "tsConfig",
};

const QStringList DisplayNames = {
    "tdClock", "tdClockRadio", "tdWeather", "tdWeatherSat", "tdWeather7J", "tdRadio",
    "tdAlarm", "tdDays", "tdHour", "tdMinute", "tdDisplay", "tdBrightness",
};
