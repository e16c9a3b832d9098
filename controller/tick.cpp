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

    lblDate->setCaption(formatDateTime(DateForm::LongDate, now()));
    lblHourMinute->setCaption(formatDateTime("hh:nn", now()));
    lblSecond->setCaption(formatDateTime(":ss", now()));

    if (State != tsClockRadioSleeptimer)
        return;
    std::uint16_t &SleepTickCount = context.SleepTickCount;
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
