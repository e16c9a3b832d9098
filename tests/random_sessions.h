// Random studio sessions over random preferences files, saved as scenarios
// (random_sessions.cpp) and replayed by the runner here and by `harlonpell-studio
// run` in a fresh process (random_replays.cpp); shared by the property test and
// its benchmark.
#pragma once

#include "model/device.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <map>
#include <vector>

namespace randomsessions {

// The device after a step: its pair, or off.
struct After {
    bool on = true;
    TState state = tsClock;
    TDisplay display = tdClock;
    friend bool operator==(const After &a, const After &b)
    {
        return a.on == b.on && (!a.on || (a.state == b.state && a.display == b.display));
    }
    friend bool operator!=(const After &a, const After &b) { return !(a == b); }
};
QString text(const After &after);

// The device after a step, and when: the virtual clock, and the time the clock's page reads.
struct Moment {
    After after;
    QDateTime at;
    QString hourMinute, second;              // the captions of lblHourMinute and lblSecond
};

// One start of the device to the next start or the session's end, as the
// studio saves it: a scenario of its own. Into it go, after each press and
// wait, the pair and the time that the session showed then, and at its end
// every value of the preferences file as the session left it.
struct Stretch {
    std::uint32_t seed = 0;                  // the session's
    QString file;                            // the scenario's file
    QByteArray yaml;                         // as written there
    QByteArray zone;
    std::vector<Moment> steps;               // after each press and wait, in the session
};

// What the sessions did, so a test can see that they reach far enough.
struct Totals {
    int sessions = 0;
    int stretches = 0;
    int steps = 0;                           // presses and waits compared
    int presses = 0;
    int powers = 0;                          // POWER pressed
    int restarts = 0;                        // switched on again, back in time, another zone
    int ringing = 0;                         // sessions in which an alarm rang
};

// Drives a fresh live device through the session drawn from `seed`; its
// workspace and scenarios go into `folder`.
std::vector<Stretch> recordSession(std::uint32_t seed, const QString &folder, Totals &totals);

// The stretch's scenario read back from its file's text and run by the
// runner in this process: what differs from the session, or an empty string.
QString replayHere(const Stretch &stretch);

// One `harlonpell-studio run` of every file: for each file that did not pass, why.
std::map<QString, QString> replayInFreshProcess(const QString &studio, const std::vector<Stretch> &stretches,
                                                const QString &outDir);

struct Mismatch {
    std::uint32_t seed = 0;
    QString file;
    QString where;                           // "in this process" or "in a fresh process"
    QString what;
    QByteArray yaml;
    QString report() const;                  // the seed, what differs, and the scenario's text
};

struct Times {
    double recordSeconds = 0;                // processor time of the sessions
    double hereSeconds = 0;                  // of the replays in this process
    double freshSeconds = 0;                 // of the fresh process
    double realSeconds = 0;                  // all of it, on the wall clock
};

struct Outcome {
    std::vector<Stretch> stretches;
    Totals totals;
    Times times;
    std::vector<Mismatch> mismatches;
};

// Records `count` sessions, from seed `first` on, into `folder`.
void recordSessions(int count, std::uint32_t first, const QString &folder, Outcome &outcome);
// Replays every stretch here, then all of them in one run of `studio`.
void replayAll(const QString &studio, const QString &outDir, Outcome &outcome);

// HP_RANDOM_SESSIONS, else `fallback`. HP_RANDOM_SEED, else `fallback`, so
// that a run can be made again; HP_RANDOM_SEED=random draws a fresh one.
int sessionCount(int fallback);
std::uint32_t firstSeed(std::uint32_t fallback);

} // namespace randomsessions
