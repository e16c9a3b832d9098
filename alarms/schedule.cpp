// Arming the alarm timers for the next occurrence of the alarm time.
#include "app/TfrmMain.h"
#include "platform/datetime.h"

using namespace platform;

void TfrmMain::ScheduleAlarm(std::uint16_t n)
{
    if (n != 1 && n != 2)
        return;
    const TAlarm &a = alarm(n);
    alarmTimer(n)->setEnabled(false);
    (n == 1 ? lblTimeAlarm1 : lblTimeAlarm2)->setCaption(formatDateTime("hh:nn", a.Time));
    UpdateAlarmView(topLineCommand(n), a.Days);
    armAlarmTimer(n);
}

// Sets the timer to the next occurrence: today if the time of day is still
// ahead, else tomorrow (equality counts as past).
void TfrmMain::armAlarmTimer(std::uint16_t n)
{
    const TAlarm &a = alarm(n);

    qint64 interval;
    TDateTime from, to;
    if (timeOfDay() >= a.Time) {
        from = now();
        to = today() + 1 + a.Time;
        interval = millisecondsBetween(from, to);
    } else {
        const TDateTime t2 = timeOfDay();
        interval = millisecondsBetween(t2, a.Time);
        const TDateTime date = today();
        from = date + t2;
        to = date + a.Time;
    }
    // Across a daylight-saving change the wall-clock span is not the real
    // one; the alarm must still come at its wall-clock time.
    interval += utcOffsetShiftMs(from, to);
    // A timer of 0 ms never fires; the alarm is due now, so it comes at once.
    if (interval < 1)
        interval = 1;

    alarmTimer(n)->setInterval(quint32(interval));
    alarmTimer(n)->setEnabled(true);
}
