// Start-up of the controller and the POWER key that saves and ends the program.
#include "app/TfrmMain.h"
#include "model/texts.h"
#include "platform/application.h"
#include "platform/datetime.h"

using namespace platform;

void TfrmMain::FormCreate()
{
    State = tsClock;
    Display = tdClock;

    const PreferencesPlace place = preferencesPlace();
    IniFile = std::make_unique<platform::IniFile>(place.fileName, place.userFolder);
    LoadPreferences();

    showVolume();
    showBrightness();

    Alarm1.Ringing = false;
    ScheduleAlarm(1);
    Alarm2.Ringing = false;
    ScheduleAlarm(2);

    rgStates->setItemIndex(State);
    rgDisplays->setItemIndex(Display);

    // The settings page is designed beside the clock page and takes its place.
    pnAlarm->move(pnAlarm->x(), pnDisplay->y());
    pnAlarm->move(pnDisplay->x(), pnAlarm->y());

    lblDate->setCaption(formatDateTime(DateForm::LongDate, now()));
    lblHourMinute->setCaption(formatDateTime("hh:nn", now()));
    lblSecond->setCaption(formatDateTime(":ss", now()));

    UpdateButtons();
}

void TfrmMain::btnPOWERClick()
{
    // Once the preferences are released, a late POWER has nothing to save.
    if (!IniFile)
        return;
    SavePreferences();
    IniFile.reset();
    close();
}
