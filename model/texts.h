// The texts the device sets while it runs, in their built-in wording; %1 is the number it fills in.
#pragma once

#include <QtGlobal>
#include <array>

// Every text the device shows is translated in this context: the wording of
// the built-in design is the source text, a design's wording its translation.
constexpr const char *DeviceTextContext = "Device";

namespace DeviceText {
inline constexpr const char *Volume = QT_TRANSLATE_NOOP("Device", "Vol: %1");
inline constexpr const char *Light = QT_TRANSLATE_NOOP("Device", "Light: %1");
inline constexpr const char *Preset = QT_TRANSLATE_NOOP("Device", "Preset: %1");
inline constexpr const char *PresetSleep = QT_TRANSLATE_NOOP("Device", "Preset: SL");
inline constexpr const char *PresetAlarm1 = QT_TRANSLATE_NOOP("Device", "Preset: AL-1");
inline constexpr const char *PresetAlarm2 = QT_TRANSLATE_NOOP("Device", "Preset: AL-2");
inline constexpr const char *TimeLeft = QT_TRANSLATE_NOOP("Device", "Time left: %1'");
inline constexpr const char *AlarmTitle1 = QT_TRANSLATE_NOOP("Device", "@larm 1");
inline constexpr const char *AlarmTitle2 = QT_TRANSLATE_NOOP("Device", "@larm 2");
inline constexpr const char *SwitchOff = QT_TRANSLATE_NOOP("Device", "==> OFF");
inline constexpr const char *SwitchOn = QT_TRANSLATE_NOOP("Device", "==> ON");
} // namespace DeviceText

// The texts above, in the order a design lists them after the elements' own.
inline constexpr std::array<const char *, 11> RuntimeTexts = {
    DeviceText::Volume,       DeviceText::Light,        DeviceText::Preset,      DeviceText::PresetSleep,
    DeviceText::PresetAlarm1, DeviceText::PresetAlarm2, DeviceText::TimeLeft,    DeviceText::AlarmTitle1,
    DeviceText::AlarmTitle2,  DeviceText::SwitchOff,    DeviceText::SwitchOn,
};

// The forms of the dates the screens show, as platform::formatDateTime reads
// them; their width depends on the language and the date.
namespace DateForm {
inline constexpr const char *LongDate = "dddddd";              // the clock page's date
inline constexpr const char *WeatherDate = "dddd dd mmmm yyyy"; // the weather page's date
} // namespace DateForm
