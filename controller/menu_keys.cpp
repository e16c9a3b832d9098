// The settings menu: its key table and the ring of pages walked by UP and DOWN.
#include "app/TfrmMain.h"

using K = RemoteKey;
using F = TfrmMain;

namespace {
// Both alarm pages share one set of editing rows, because the handlers find their alarm through
// pageAlarm() instead of being told which page is open.
constexpr StateSet alarmPages = states(tsClockAlarm1, tsClockAlarm2);
}

// No two rows here match the same state, display and key, so their order decides nothing; keep it
// so when adding one. The editors nest: from tdHour on an alarm page, LEFT goes to tdDays, a
// second LEFT to tdAlarm, and only there do UP and DOWN change the page.
const std::vector<KeyRow> TfrmMain::MenuKeys = {
    // Into the menu from the clock.
    {states(tsClock), anyDisplay, K::Up, &F::openAlarm1Page},
    {states(tsClock), anyDisplay, K::Down, &F::openDisplayPage},

    // The page ring: clock, alarm 1, alarm 2, display page, clock.
    {states(tsClockAlarm1), displays(tdAlarm), K::Up, &F::alarm1ToAlarm2},
    {states(tsClockAlarm1), displays(tdAlarm), K::Down, &F::alarm1ToClock},
    {states(tsClockAlarm2), displays(tdAlarm), K::Up, &F::alarm2ToDisplay},
    {states(tsClockAlarm2), displays(tdAlarm), K::Down, &F::alarm2ToAlarm1},
    {states(tsDisplay), displays(tdDisplay), K::Up, &F::displayToClock},
    {states(tsDisplay), displays(tdDisplay), K::Down, &F::displayToAlarm2},

    // An alarm page: on/off, then the day-rule list, then the time editor.
    {alarmPages, displays(tdAlarm), K::Enter, &F::toggleAlarmEnabled},
    {alarmPages, displays(tdAlarm), K::Right, &F::openDaysList},
    {alarmPages, displays(tdDays), K::Up, &F::daysPrevious},
    {alarmPages, displays(tdDays), K::Down, &F::daysNext},
    {alarmPages, displays(tdDays), K::Enter, &F::takeDays},
    {alarmPages, displays(tdDays), K::Right, &F::openTimeEditor},
    {alarmPages, displays(tdDays), K::Left, &F::closeDaysList},
    {alarmPages, displays(tdHour), K::Up, &F::hourUp},
    {alarmPages, displays(tdHour), K::Down, &F::hourDown},
    {alarmPages, displays(tdHour, tdMinute), K::Enter, &F::commitTime},
    {alarmPages, displays(tdHour), K::Right, &F::editMinute},
    {alarmPages, displays(tdHour), K::Left, &F::closeTimeEditor},
    {alarmPages, displays(tdMinute), K::Up, &F::minuteUp},
    {alarmPages, displays(tdMinute), K::Down, &F::minuteDown},
    {alarmPages, displays(tdMinute), K::Right, &F::editHour},
    {alarmPages, displays(tdMinute), K::Left, &F::editHour},

    // The display page.
    {states(tsDisplay), displays(tdDisplay), K::Right, &F::openBrightness},
    {states(tsDisplay), displays(tdBrightness), K::Up, &F::brightnessUp},
    {states(tsDisplay), displays(tdBrightness), K::Down, &F::brightnessDown},
    {states(tsDisplay), displays(tdBrightness), K::Left, &F::closeBrightness},
};

void TfrmMain::openAlarm1Page()
{
    State = tsClockAlarm1;
    Display = tdAlarm;
    // The page is filled with alarm 1 while the panel is still hidden, so it does not appear with
    // the contents of an earlier visit.
    UpdateAlarmView(avPage1, Alarm1.Days);
    pnDisplay->hide();
    pnAlarm->show();
}

void TfrmMain::openDisplayPage()
{
    State = tsDisplay;
    Display = tdDisplay;
    pnDisplay->hide();
    // The same command goes out on entering and on leaving the display page, and its arguments do
    // not tell the direction. The four ring steps into or out of that page send it once each, so a
    // new way in or out has to keep the calls paired.
    UpdateAlarmView(avToggleDisplayPage, 0);
    pnAlarm->show();
}

void TfrmMain::alarm1ToAlarm2()
{
    // Display is left alone: the key row already requires tdAlarm, which the page of alarm 2 uses
    // too.
    State = tsClockAlarm2;
    UpdateAlarmView(avPage2, Alarm2.Days);
}

void TfrmMain::alarm1ToClock()
{
    State = tsClock;
    Display = tdClock;
    pnAlarm->hide();
    // Leaving the menu writes nothing to the preferences file; edits stay in memory until POWER
    // saves them.
    showClockPageFromMenu();
}

void TfrmMain::alarm2ToDisplay()
{
    State = tsDisplay;
    Display = tdDisplay;
    UpdateAlarmView(avToggleDisplayPage, 0);
}

void TfrmMain::alarm2ToAlarm1()
{
    State = tsClockAlarm1;
    UpdateAlarmView(avPage1, Alarm1.Days);
}

void TfrmMain::displayToClock()
{
    State = tsClock;
    Display = tdClock;
    pnAlarm->hide();
    UpdateAlarmView(avToggleDisplayPage, 0);
    showClockPageFromMenu();
}

void TfrmMain::displayToAlarm2()
{
    State = tsClockAlarm2;
    Display = tdAlarm;
    // Both calls are needed, in this order: the first ends the display page, the second fills the
    // page with alarm 2.
    UpdateAlarmView(avToggleDisplayPage, 0);
    UpdateAlarmView(avPage2, Alarm2.Days);
}

// Leaving the menu recolours both indicators; it re-arms nothing.
void TfrmMain::showClockPageFromMenu()
{
    UpdateAlarmView(avTopLine1, Alarm1.Days);
    UpdateAlarmView(avTopLine2, Alarm2.Days);
    pnDisplay->show();
}
