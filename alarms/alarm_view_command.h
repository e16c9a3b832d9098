// The command codes of the alarm subsystem's one drawing operation.
#pragma once

#include <cstdint>

using TAlarmViewCommand = std::uint16_t;

// Codes up to `avEditMinute` set a definite look, so repeating one is harmless.
constexpr TAlarmViewCommand avTopLine1 = 1;
constexpr TAlarmViewCommand avTopLine2 = 2;
constexpr TAlarmViewCommand avPage1 = 3;
constexpr TAlarmViewCommand avPage2 = 4;
constexpr TAlarmViewCommand avDaysColour = 10;
constexpr TAlarmViewCommand avEditHour = 20;
constexpr TAlarmViewCommand avEditMinute = 21;
// From here on each code flips what is shown, so a second call undoes the first and callers must
// send them in pairs.
constexpr TAlarmViewCommand avToggleBrightness = 252;
constexpr TAlarmViewCommand avToggleDisplayPage = 253;
constexpr TAlarmViewCommand avToggleTimeEditor = 254;
constexpr TAlarmViewCommand avToggleDaysList = 255;
