// Alarms falling due by their day rules, the ringing and snoozing views, snooze and stop.
#include "app/TfrmMain.h"
#include "platform/datetime.h"

using namespace platform;
using K = RemoteKey;
using F = TfrmMain;

const std::vector<KeyRow> TfrmMain::AlarmKeys = {
    {states(tsClockRadioAlarm), displays(tdClockRadio), K::Enter, &F::snooze},
    {states(tsClockRadioAlarm), displays(tdClock), K::Enter, &F::stopByEnter},
    {states(tsClockRadioAlarm), displays(tdClockRadio, tdClock), K::Return, &F::stopByReturn},
};

namespace {

// Whether a day rule lets an alarm ring on an ISO weekday (Monday 1 .. Sunday 7).
bool ringsOn(std::uint8_t days, int weekday)
{
    switch (days) {
    case adRunOnce:
    case adAllDays:
        return true;
    case adWeekend:
        return weekday >= 6;
    case adMondayToFriday:
        return weekday <= 5;
    case adMondayToSaturday:
        return weekday <= 6;
    default:
        return false;   // a value past the rules, from a hand-edited file
    }
}

} // namespace

void TfrmMain::Alarm1TimerTimer() { alarmTimerEvent(1); }
void TfrmMain::Alarm2TimerTimer() { alarmTimerEvent(2); }

void TfrmMain::alarmTimerEvent(std::uint16_t n)
{
    TAlarm &a = alarm(n);
    alarmTimer(n)->setEnabled(false);

    if (snoozing(n)) {
        // The end of a snooze rings again, also for a run-once alarm that
        // switched itself off when it first rang.
        StartAlarm(n);
    } else if (a.Enabled && ringsOn(a.Days, isoDayOfWeek(today()))) {
        StartAlarm(n);
        if (a.Days == adRunOnce) {
            a.Enabled = false;
            UpdateAlarmView(topLineCommand(n), a.Days);
        }
    }
    armAlarmTimer(n);
}

// Alarm n rang and is now in the snoozing view.
bool TfrmMain::snoozing(std::uint16_t n) { return alarm(n).Ringing && State == tsClockRadioAlarm && Display == tdClock; }

void TfrmMain::StartAlarm(std::uint16_t n)
{
    const TAlarm &other = alarm(n == 1 ? 2 : 1);
    if (!snoozing(n) && (other.Ringing || State != tsClock))
        return;
    State = tsClockRadioAlarm;
    Display = tdClockRadio;
    snoozeLabel(n)->hide();
    lblPreset->setCaption(text(n == 1 ? DeviceText::PresetAlarm1 : DeviceText::PresetAlarm2));
    lblTimeLeft->hide();
    pnRightInfos->show();
    alarm(n).Ringing = true;
    ReflectState();
}

void TfrmMain::snooze()
{
    Display = tdClock;
    pnRightInfos->hide();
    // A zero snooze length would silence the alarm for good; it snoozes a minute.
    const quint32 interval = quint32(SnoozeDelay == 0 ? 1 : SnoozeDelay) * 60000u;
    for (std::uint16_t n : {1, 2}) {
        if (!alarm(n).Ringing)
            continue;
        snoozeLabel(n)->show();
        alarmTimer(n)->setEnabled(false);
        alarmTimer(n)->setInterval(interval);
        alarmTimer(n)->setEnabled(true);
    }
}

void TfrmMain::stopByEnter()
{
    State = tsClock;
    Display = tdClock;
    pnRightInfos->hide();
    SleepTime = 60;
    lblTimeLeft->hide();
    stopRinging();
}

// Unlike the stop by ENTER, keeps SleepTime and leaves lblTimeLeft alone.
void TfrmMain::stopByReturn()
{
    State = tsClock;
    Display = tdClock;
    pnRightInfos->hide();
    stopRinging();
}

// Hides both snooze marks, clears both Ringing flags, and cancels a pending
// snooze by arming the ringing alarm for its next occurrence.
void TfrmMain::stopRinging()
{
    lblSnoozeAlarm1->hide();
    lblSnoozeAlarm2->hide();
    for (std::uint16_t n : {1, 2}) {
        if (!alarm(n).Ringing)
            continue;
        alarm(n).Ringing = false;
        alarmTimer(n)->setEnabled(false);
        armAlarmTimer(n);
    }
}
