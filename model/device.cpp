// The names of the device model's states, displays and mapped keys.
#include "model/device.h"
#include "model/key_map.h"

// Spells the enumerators of device.h and key_map.h as strings matched by position alone: tsWeather
// is 7 and reads StateNames[7], so adding or moving an enumerator needs the same change here.
const QStringList StateNames = {
    "tsClock", "tsClockAlarm1", "tsClockAlarm2", "tsDisplay", "tsClockRadio", "tsClockRadioAlarm",
    "tsClockRadioSleeptimer", "tsWeather", "tsRadio", "tsRadioTempo", "tsConfig",
};

const QStringList DisplayNames = {
    "tdClock", "tdClockRadio", "tdWeather", "tdWeatherSat", "tdWeather7J", "tdRadio",
    "tdAlarm", "tdDays", "tdHour", "tdMinute", "tdDisplay", "tdBrightness",
};

const std::array<const char *, MappedKeyCount> MappedKeyNames = {"UP", "DOWN", "LEFT", "RIGHT", "ENTER", "RETURN", "STOP"};
