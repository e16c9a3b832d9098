// Every action the key map may run, by the name design files give it, with what it does.
#include "app/TfrmMain.h"

using F = TfrmMain;

// Each row is filled by position: name, member, description. The key map's rows hold the same kind
// of member pointer, which handleKey calls on the form, so an action must take no arguments and
// return nothing. The names are plain strings: the compiler notices a renamed member but not a
// changed name, which design files written with the old one would no longer match. "nothing" works
// because handleKey stops at the first matching row; ReflectState still follows it. The vector is
// filled during static initialisation, so initialisers of statics in other source files must not
// count on it being ready.
const std::vector<KeyAction> TfrmMain::KeyActions = {
    {"nothing", &F::nothing, "does nothing: the key is taken here, and no later row runs"},

    // The clock, the radio and the sleep timer.
    {"enterRadio", &F::enterRadio, "opens the radio on its preset"},
    {"leaveRadio", &F::leaveRadio, "goes back to the clock from the radio or the sleep timer, which starts again at 60'"},
    {"enterSleepTimer", &F::enterSleepTimer, "opens the sleep timer with the time left"},
    {"restartSleepTimer", &F::restartSleepTimer, "starts the sleep timer again at 60'"},
    {"volumeUp", &F::volumeUp, "turns the volume up one step, to 255 at most"},
    {"volumeDown", &F::volumeDown, "turns the volume down one step, to 0 at least"},
    {"volumeUpFlash", &F::volumeUpFlash, "turns the volume up one step and shows it for half a second"},
    {"volumeDownFlash", &F::volumeDownFlash, "turns the volume down one step and shows it for half a second"},
    {"presetUp", &F::presetUp, "tunes the next radio preset, from 10 back to 1"},
    {"presetDown", &F::presetDown, "tunes the previous radio preset, from 1 back to 10"},

    // The weather pages.
    {"enterWeather", &F::enterWeather, "opens the weather page of today"},
    {"leaveWeather", &F::leaveWeather, "goes back to the radio from the weather pages"},
    {"showWeatherToday", &F::showWeatherToday, "shows today's weather"},
    {"showWeatherSat", &F::showWeatherSat, "shows the satellite picture"},
    {"showWeather7J", &F::showWeather7J, "shows the next seven days' weather"},

    // The settings menu's ring of pages.
    {"openAlarm1Page", &F::openAlarm1Page, "opens the settings menu on the alarm 1 page"},
    {"openDisplayPage", &F::openDisplayPage, "opens the settings menu on the display page"},
    {"alarm1ToAlarm2", &F::alarm1ToAlarm2, "goes from the alarm 1 page to the alarm 2 page"},
    {"alarm1ToClock", &F::alarm1ToClock, "leaves the menu from the alarm 1 page for the clock"},
    {"alarm2ToDisplay", &F::alarm2ToDisplay, "goes from the alarm 2 page to the display page"},
    {"alarm2ToAlarm1", &F::alarm2ToAlarm1, "goes from the alarm 2 page to the alarm 1 page"},
    {"displayToClock", &F::displayToClock, "leaves the menu from the display page for the clock"},
    {"displayToAlarm2", &F::displayToAlarm2, "goes from the display page to the alarm 2 page"},

    // An alarm page, its day-rule list and its time editor.
    {"toggleAlarmEnabled", &F::toggleAlarmEnabled, "switches the page's alarm on or off"},
    {"openDaysList", &F::openDaysList, "opens the day-rule list on the alarm's rule"},
    {"daysPrevious", &F::daysPrevious, "selects the day rule above, from the first to the last"},
    {"daysNext", &F::daysNext, "selects the day rule below, from the last to the first"},
    {"takeDays", &F::takeDays, "makes the selected day rule the alarm's"},
    {"closeDaysList", &F::closeDaysList, "closes the day-rule list and arms the alarm as it now stands"},
    {"openTimeEditor", &F::openTimeEditor, "opens the time editor on the hour, keeping the time to come back to"},
    {"closeTimeEditor", &F::closeTimeEditor, "closes the time editor, bringing back the time kept"},
    {"editHour", &F::editHour, "moves the time editor to the hour"},
    {"editMinute", &F::editMinute, "moves the time editor to the minutes"},
    {"hourUp", &F::hourUp, "puts the alarm's time an hour later"},
    {"hourDown", &F::hourDown, "puts the alarm's time an hour earlier"},
    {"minuteUp", &F::minuteUp, "puts the alarm's time a minute later"},
    {"minuteDown", &F::minuteDown, "puts the alarm's time a minute earlier"},
    {"commitTime", &F::commitTime, "keeps the edited time: closing the editor no longer brings back the old one"},

    // The display page.
    {"openBrightness", &F::openBrightness, "opens the brightness setting"},
    {"closeBrightness", &F::closeBrightness, "closes the brightness setting"},
    {"brightnessUp", &F::brightnessUp, "turns the brightness up one step, from 255 round to 0"},
    {"brightnessDown", &F::brightnessDown, "turns the brightness down one step, from 0 round to 255"},

    // The ringing alarm.
    {"snooze", &F::snooze, "silences the ringing alarm until the snooze delay has passed"},
    {"stopByEnter", &F::stopByEnter, "stops the alarm, ringing or snoozed, and starts the sleep timer again at 60'"},
    {"stopByReturn", &F::stopByReturn, "stops the alarm, ringing or snoozed, keeping the sleep timer's time"},
};
