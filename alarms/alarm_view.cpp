// The alarm subsystem's one drawing operation: top-line indicators and the settings page.
#include "app/TfrmMain.h"
#include "platform/datetime.h"

using namespace platform;

// Colours follow the `days` argument, not the alarm's stored `Days`, so a caller can show a day
// rule not yet saved. On/off state, where used, comes from the alarm itself.
void TfrmMain::UpdateAlarmView(TAlarmViewCommand command, std::uint8_t days)
{
    switch (command) {
    case avTopLine1:
    case avTopLine2: {
        const bool first = command == avTopLine1;
        const Colour colour = alarmColour(colours(), (first ? Alarm1 : Alarm2).Enabled, days);
        Label *const indicator1[] = {lblAlarm1, lblTimeAlarm1, lblSnoozeAlarm1};
        Label *const indicator2[] = {lblAlarm2, lblTimeAlarm2, lblSnoozeAlarm2};
        // The conditional yields one of two arrays, which works only while both have the same
        // length; an extra label in one must be matched in the other.
        for (Label *l : first ? indicator1 : indicator2)
            l->setFontColour(colour);
        break;
    }
    case avPage1:
    case avPage2: {
        const TAlarm &a = command == avPage1 ? Alarm1 : Alarm2;
        lblAlarmAlarm->setCaption(text(command == avPage1 ? DeviceText::AlarmTitle1 : DeviceText::AlarmTitle2));
        // In these format strings "nn" is minutes, as "mm" would mean the month. A `Time` of
        // 0.3125 day shows as 07:30.
        lblAlarmTime->setCaption(formatDateTime("hh:nn", a.Time));
        lblAlarmHour->setCaption(formatDateTime("hh", a.Time));
        lblAlarmMin->setCaption(formatDateTime("nn", a.Time));
        // The caption names what a press will do, not the present state: an enabled alarm offers
        // the switch-off text.
        lblAlarmONOFF->setCaption(text(a.Enabled ? DeviceText::SwitchOff : DeviceText::SwitchOn));
        lblAlarmONOFF->setFontColour(a.Enabled ? colours().switchOff : colours().switchOn);
        lblAlarmAlarm->setFontColour(alarmColour(colours(), a.Enabled, days));
        lblAlarmTime->setFontColour(alarmColour(colours(), a.Enabled, days));
        break;
    }
    case avDaysColour:
        rgAlarmDays->setFontColour(alarmDayColour(colours(), days));
        break;
    case avEditHour:
    case avEditMinute: {
        const bool hour = command == avEditHour;
        lblAlarmHour->setBackground(hour ? colours().fieldEdited : colours().fieldIdle);
        lblAlarmMin->setBackground(hour ? colours().fieldIdle : colours().fieldEdited);
        for (Label *l : {lblAlarmHour, lblAlarmSep, lblAlarmMin})
            l->setFontColour(alarmDayColour(colours(), days));
        break;
    }
    case avToggleBrightness:
        lblBrightness->toggle();
        break;
    case avToggleDisplayPage:
        for (Control *c : std::initializer_list<Control *>{lblAlarmAlarm, lblAlarmTime, lblAlarmONOFF, lblDisplay})
            c->toggle();
        break;
    case avToggleTimeEditor:
        // The list type is spelled out because a radio group and labels share no type the compiler
        // could deduce.
        for (Control *c : std::initializer_list<Control *>{rgAlarmDays, lblAlarmHour, lblAlarmSep, lblAlarmMin})
            c->toggle();
        // Runs on closing as well as opening, so the editor next opens with the hour marked.
        UpdateAlarmView(avEditHour, days);
        break;
    case avToggleDaysList:
        // Clamps a rule beyond the list to its last row: with five items, 9 selects index 4. The
        // colour then follows the selected row, not the raw value.
        rgAlarmDays->setItemIndex(std::min<int>(days, rgAlarmDays->count() - 1));
        UpdateAlarmView(avDaysColour, std::uint8_t(rgAlarmDays->itemIndex()));
        for (Control *c : std::initializer_list<Control *>{lblAlarmTime, lblAlarmONOFF, rgAlarmDays})
            c->toggle();
        break;
    default:
        break;   // codes outside the table draw nothing
    }
}
