// Names and colour tables of the device model.
#include "model/device.h"
#include "platform/colors.h"

using namespace platform;

const QStringList StateNames = {
    "tsClock", "tsClockAlarm1", "tsClockAlarm2", "tsDisplay", "tsClockRadio", "tsClockRadioAlarm",
    "tsClockRadioSleeptimer", "tsWeather", "tsRadio", "tsRadioTempo", "tsConfig",
};

const QStringList DisplayNames = {
    "tdClock", "tdClockRadio", "tdWeather", "tdWeatherSat", "tdWeather7J", "tdRadio",
    "tdAlarm", "tdDays", "tdHour", "tdMinute", "tdDisplay", "tdBrightness",
};

const QStringList AlarmDayNames = {
    "Run Once", "Run on Saturday and Sunday", "Run on Monday to Friday",
    "Run on Monday to Saturday", "Run All days",
};

const QColor AlarmDayColours[AlarmDayCount] = {clRed, clBlue, clGreen, clYellow, clWhite};
const QColor AlarmOffColour = clGray;

QColor alarmDayColour(std::uint8_t days)
{
    return days < AlarmDayCount ? AlarmDayColours[days] : AlarmOffColour;
}

QColor alarmColour(bool enabled, std::uint8_t days)
{
    return enabled ? alarmDayColour(days) : AlarmOffColour;
}
