// A scenario: where the virtual clock starts, the preferences file before start, and the steps.
#pragma once

#include "studio/rig/keys.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>
#include <variant>
#include <vector>

namespace studio {

// One or more key presses, each a single click (or a double-click when twice).
struct Press {
    QStringList keys;                        // POWER, UP, DOWN, LEFT, RIGHT, ENTER, RETURN, STOP
    Target target = Target::Zone;
    bool twice = false;
};

// A stretch of virtual time: a duration, or until the clock next reads a
// time of day, or until a date and time.
struct Wait {
    qint64 ms = 0;
    std::optional<QTime> untilTime;
    std::optional<QDate> untilDate;          // with untilTime
};

using NamedValues = QList<QPair<QString, QString>>;   // element or "Section/Key", then the value

struct Expect {
    std::optional<QString> state;
    std::optional<QString> display;
    NamedValues captions;
    QStringList shown;
    QStringList hidden;
    NamedValues fonts;                       // font colours
    NamedValues backgrounds;
    NamedValues saved;                       // values in the preferences file as it is now
};

struct Screenshot {
    QString name;
    bool window = false;                     // the whole window, else the simulated screen
};

struct Step {
    int line = 0;                            // 1-based place in the file
    int column = 0;
    std::variant<Press, Wait, Expect, Screenshot> what;
};

struct Scenario {
    QString file;
    QString name;
    QDate startDate;
    QTime startTime;
    // Seconds east of UTC, given where the clock reads the start twice (the
    // hour a change to winter time repeats); without, the earlier reading.
    std::optional<int> startOffset;
    QByteArray timezone = "UTC";
    QString locale = "C";                    // the regional settings the device reads
    std::optional<QByteArray> preferences;   // the preferences file's bytes, when given
    std::vector<Step> steps;
};

// One line that says what a step does, as the report and the log show it.
QString describe(const Step &step);

} // namespace studio
