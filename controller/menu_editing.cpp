// Editing in the settings menu: on/off, the day-rule list, the time editor and the brightness.
#include "app/TfrmMain.h"
#include "platform/datetime.h"

using namespace platform;

void TfrmMain::toggleAlarmEnabled()
{
    TAlarm &a = alarm(pageAlarm());
    a.Enabled = !a.Enabled;
    UpdateAlarmView(pageCommand(), a.Days);
}

void TfrmMain::openDaysList()
{
    Display = tdDays;
    UpdateAlarmView(avToggleDaysList, alarm(pageAlarm()).Days);
}

// The selection previews its rule's colour; only ENTER makes it the alarm's.
void TfrmMain::daysPrevious()
{
    const int index = rgAlarmDays->itemIndex();
    selectDay(index <= 0 ? rgAlarmDays->count() - 1 : index - 1);
}

void TfrmMain::daysNext()
{
    const int index = rgAlarmDays->itemIndex();
    selectDay(index < rgAlarmDays->count() - 1 ? index + 1 : 0);
}

void TfrmMain::selectDay(int index)
{
    rgAlarmDays->setItemIndex(index);
    UpdateAlarmView(pageCommand(), std::uint8_t(index));
    UpdateAlarmView(avDaysColour, std::uint8_t(index));
}

void TfrmMain::takeDays() { alarm(pageAlarm()).Days = std::uint8_t(rgAlarmDays->itemIndex()); }

// Closing the list is the one way back to the page, so every change of the
// rule or the time is armed here.
void TfrmMain::closeDaysList()
{
    const std::uint16_t n = pageAlarm();
    Display = tdAlarm;
    UpdateAlarmView(avToggleDaysList, alarm(n).Days);
    UpdateAlarmView(pageCommand(), alarm(n).Days);
    ScheduleAlarm(n);
}

void TfrmMain::openTimeEditor()
{
    Display = tdHour;
    SavedAlarmTime = alarm(pageAlarm()).Time;
    UpdateAlarmView(avToggleTimeEditor, alarm(pageAlarm()).Days);
}

// Without a commit, the time from when the editor opened comes back.
void TfrmMain::closeTimeEditor()
{
    TAlarm &a = alarm(pageAlarm());
    Display = tdDays;
    a.Time = SavedAlarmTime;
    UpdateAlarmView(avToggleTimeEditor, a.Days);
    UpdateAlarmView(pageCommand(), a.Days);
}

void TfrmMain::commitTime() { SavedAlarmTime = alarm(pageAlarm()).Time; }

void TfrmMain::editMinute()
{
    Display = tdMinute;
    UpdateAlarmView(avEditMinute, alarm(pageAlarm()).Days);
}

void TfrmMain::editHour()
{
    Display = tdHour;
    UpdateAlarmView(avEditHour, alarm(pageAlarm()).Days);
}

void TfrmMain::hourUp() { stepTime(false, +1); }
void TfrmMain::hourDown() { stepTime(false, -1); }
void TfrmMain::minuteUp() { stepTime(true, +1); }
void TfrmMain::minuteDown() { stepTime(true, -1); }

// DOWN adds today's date first so the step cannot go below zero; the
// fraction of the result is the new time of day.
void TfrmMain::stepTime(bool minutes, int step)
{
    TAlarm &a = alarm(pageAlarm());
    const TDateTime x = step > 0 ? a.Time : today() + a.Time;
    const TDateTime y = minutes ? stepMinutes(x, step) : stepHours(x, step);
    a.Time = frac(y);
    lblAlarmHour->setCaption(formatDateTime("hh", a.Time));
    if (minutes)
        lblAlarmMin->setCaption(formatDateTime("nn", a.Time));
}

void TfrmMain::openBrightness()
{
    Display = tdBrightness;
    UpdateAlarmView(avToggleBrightness, 0);
}

void TfrmMain::closeBrightness()
{
    Display = tdDisplay;
    UpdateAlarmView(avToggleBrightness, 0);
}

// The brightness wraps around at both ends.
void TfrmMain::brightnessUp()
{
    Brightness = Brightness >= 255 ? 0 : Brightness + 1;
    showBrightness();
}

void TfrmMain::brightnessDown()
{
    Brightness = Brightness == 0 ? 255 : Brightness - 1;
    showBrightness();
}

void TfrmMain::showBrightness() { lblBrightnessControl->setCaption(text(DeviceText::Light).arg(Brightness)); }
