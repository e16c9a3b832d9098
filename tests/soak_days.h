// Days of a bedside clock in virtual time: two alarms on their day rules,
// a snooze and a stop each morning, the sleep timer each night.
#pragma once

#include "form_fixture.h"

#include <QList>
#include <algorithm>

// The settings the days run with: alarm 1 on weekdays, alarm 2 at weekends.
inline const QByteArray kSoakPreferences = "[Preferences]\nSnoozeDelay=5\n"
                                           "[Alarm1]\nEnabled=1\nTime=06:30\nDays=2\n"
                                           "[Alarm2]\nEnabled=1\nTime=08:00\nDays=1\n";

class SoakDays {
public:
    struct Ring {
        QDateTime at;
        int alarm;
        bool afterSnooze;                    // the end of a snooze, not the alarm's time
    };

    // With sleepsWhenIdle, the machine is suspended between the morning and
    // the evening and in the night (and on Sundays through the alarm, which
    // then rings on waking); without, it runs the whole day, one tick a second.
    SoakDays(FormFixture &fixture, bool sleepsWhenIdle) : f(fixture), m(*fixture.form), sleeps(sleepsWhenIdle)
    {
        for (int n : {1, 2}) {
            platform::Timer *timer = n == 1 ? m.Alarm1Timer : m.Alarm2Timer;
            timer->onTimer = [this, n, handler = timer->onTimer] {
                const bool wasRinging = ringingView();
                const bool wasSnoozing = m.State == tsClockRadioAlarm && m.Display == tdClock;
                handler();
                if (!wasRinging && ringingView() && m.lblPreset->caption() == QString("Preset: AL-%1").arg(n))
                    rings.append({f.clock.now(), n, wasSnoozing});
            };
        }
    }

    // One day, from midnight to midnight.
    void runDay()
    {
        const QDate date = f.clock.now().date();
        const bool weekend = date.dayOfWeek() >= 6;
        const QTime alarm = weekend ? QTime(8, 0) : QTime(6, 30);
        const QTime wake = sleeps && date.dayOfWeek() == 7 ? QTime(9, 0) : alarm.addSecs(-5 * 60);
        const QDateTime rang(date, std::max(alarm, wake));

        passUntil(QDateTime(date, wake), true);
        passUntil(rang.addSecs(60), false);
        if (ringingView()) {
            press(m, "E");                                   // snooze
            if (date.day() % 2 == 0) {
                passUntil(rang.addSecs(6 * 60 + 30), false);  // rings again after five minutes
                if (ringingView())
                    press(m, "T");                           // stop by RETURN
            } else {
                passUntil(rang.addSecs(3 * 60), false);
                press(m, "E");                               // stop by ENTER while snoozing
            }
            passUntil(rang.addSecs(15 * 60), false);
        }

        passUntil(QDateTime(date, QTime(22, 59)), true);
        passUntil(QDateTime(date, QTime(23, 0)), false);
        if (m.State == tsClock) {
            press(m, "E");                                   // the sleep timer: 300 ticks
            passUntil(QDateTime(date, QTime(23, 5, 1)), false);
            sleepTimersEnded += m.State == tsClock && m.SleepTime == 60;
        }
        passUntil(QDateTime(date.addDays(1), QTime(0, 0)), true);
    }

    QList<Ring> rings;
    int sleepTimersEnded = 0;

private:
    bool ringingView() const { return m.State == tsClockRadioAlarm && m.Display == tdClockRadio; }

    void passUntil(const QDateTime &when, bool idle)
    {
        const qint64 ms = f.clock.now().msecsTo(when);
        if (ms <= 0)
            return;
        if (idle && sleeps)
            f.clock.suspend(ms);
        else
            f.clock.advance(ms);
    }

    FormFixture &f;
    TfrmMain &m;
    bool sleeps;
};
