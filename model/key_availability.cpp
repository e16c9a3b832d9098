// The key-availability table.
#include "model/key_availability.h"

namespace {

struct Row {
    TState state;
    TDisplay display;
    KeyFlags flags;   // RETURN, ENTER, UP, DOWN, RIGHT, LEFT, POWER
};

constexpr bool on = true, off = false;

constexpr Row kRows[] = {
    {tsClock,                tdClock,      {off, on,  on,  on,  on,  on,  on}},
    {tsClockAlarm1,          tdAlarm,      {off, on,  on,  on,  on,  off, on}},
    {tsClockAlarm2,          tdAlarm,      {off, on,  on,  on,  on,  off, on}},
    {tsClockAlarm1,          tdDays,       {off, on,  on,  on,  on,  on,  on}},
    {tsClockAlarm1,          tdHour,       {off, on,  on,  on,  on,  on,  on}},
    {tsClockAlarm1,          tdMinute,     {off, on,  on,  on,  on,  on,  on}},
    {tsClockAlarm2,          tdDays,       {off, on,  on,  on,  on,  on,  on}},
    {tsClockAlarm2,          tdHour,       {off, on,  on,  on,  on,  on,  on}},
    {tsClockAlarm2,          tdMinute,     {off, on,  on,  on,  on,  on,  on}},
    {tsDisplay,              tdDisplay,    {off, off, on,  on,  on,  off, on}},
    {tsDisplay,              tdBrightness, {off, off, on,  on,  off, on,  on}},
    {tsClockRadio,           tdClockRadio, {on,  on,  on,  on,  on,  on,  on}},
    {tsClockRadioAlarm,      tdClock,      {on,  on,  off, off, off, off, on}},
    {tsClockRadioAlarm,      tdClockRadio, {on,  on,  on,  on,  off, off, on}},
    {tsClockRadioSleeptimer, tdClockRadio, {on,  on,  on,  on,  off, off, on}},
    {tsWeather,              tdWeather,    {on,  off, on,  on,  on,  on,  on}},
    {tsWeather,              tdWeatherSat, {on,  on,  on,  on,  on,  off, on}},
    {tsWeather,              tdWeather7J,  {on,  on,  on,  on,  off, on,  on}},
};

} // namespace

std::optional<KeyFlags> keyAvailability(TState state, TDisplay display)
{
    for (const Row &row : kRows)
        if (row.state == state && row.display == display)
            return row.flags;
    return std::nullopt;
}
