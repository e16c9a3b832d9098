// The one-second clock tick: refreshes the clock page and counts the sleep timer down.
#include "app/TfrmMain.h"
#include "model/texts.h"
#include "platform/datetime.h"

using namespace platform;

namespace {
// One displayed minute of sleep time passes every this many ticks.
constexpr int kTicksPerSleepStep = 5;
}

void TfrmMain::tmMainTimer()
{
    switch (State) {
    case tsClock:
    case tsClockRadio:
    case tsClockRadioAlarm:
    case tsClockRadioSleeptimer:
        break;
    default:
        return;   // the settings menu and the weather pages keep the last refresh
    }

    // One reading for the three, so that they never show two different seconds.
    const TDateTime time = now();
    lblDate->setCaption(formatDateTime(DateForm::LongDate, time));
    lblHourMinute->setCaption(formatDateTime("hh:nn", time));
    lblSecond->setCaption(formatDateTime(":ss", time));

    if (State != tsClockRadioSleeptimer)
        return;
    ++SleepTickCount;
    if (SleepTickCount % kTicksPerSleepStep != 0)
        return;
    SleepTickCount = 0;
    --SleepTime;
    if (SleepTime != 0)
        lblTimeLeft->setCaption(text(DeviceText::TimeLeft).arg(SleepTime));
    else
        btnRETURN->performClick();
}
