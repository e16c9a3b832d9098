// The state map: the (State, Display) pairs the device reaches, and which input leads where.
#pragma once

#include "model/device.h"
#include "studio/explore/cost_table.h"
#include "studio/rig/device_rig.h"
#include "studio/scenario/scenario.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace studio {

struct Pair {
    TState state = tsClock;
    TDisplay display = tdClock;
    friend bool operator==(Pair a, Pair b) { return a.state == b.state && a.display == b.display; }
    friend bool operator!=(Pair a, Pair b) { return !(a == b); }
    friend bool operator<(Pair a, Pair b)
    {
        return a.state != b.state ? a.state < b.state : a.display < b.display;
    }
};

// "tsClock-tdClock": the name of a pair's node and of its screenshot.
QString pairName(Pair p);
std::optional<Pair> pairFromName(const QString &name);

// The inputs the map is drawn for: the seven navigation keys, then the two alarm timers' events.
const QStringList &mapInputs();

struct Transition {
    Pair from;
    QString input;                           // a key name, Alarm1Timer or Alarm2Timer
    Pair to;
    friend bool operator==(const Transition &a, const Transition &b)
    {
        return a.from == b.from && a.input == b.input && a.to == b.to;
    }
    friend bool operator<(const Transition &a, const Transition &b)
    {
        if (a.from != b.from)
            return a.from < b.from;
        if (a.input != b.input)
            return mapInputs().indexOf(a.input) < mapInputs().indexOf(b.input);
        return a.to < b.to;
    }
};

// An element in view on a screen as the storyboard keeps it: where it lies and what it shows, so
// that a review can say what changed in it.
struct ShownElement {
    QString name;
    QRect rect;                              // on the screen, cut to it
    QString parent;                          // the element it lies in; empty for a page
    QRect place;                             // its place and size in its parent, uncut
    bool fitsText = false;                   // sized to its text: its size follows its text and font
    QString caption;                         // a label's text; a radio group's items, one a line
    QString font;                            // "24 px bold"; empty for an element without text
    QString colour, background;              // by name ("clTeal", "#102030"); empty: none of its own
    int cut = 0;                             // pixels of its text past what it and its parents leave in view
    // For each line of its caption, the pixels its text takes from the element's left edge (a centred
    // text's whole width where that is more): the room the line needs. Not in the storyboard's table.
    std::vector<int> lineWidths;
    bool described = true;                   // false when read from a table of places and sizes only
};

struct StateMap {
    std::vector<Pair> pairs;                 // in the order they were first reached
    std::vector<Transition> transitions;     // sorted; a pair may lead to several pairs on one input
    QMap<Pair, QImage> screens;              // the simulated screen when each pair was first reached
    QMap<Pair, QStringList> routes;          // the inputs that first reached each pair from the start, fewest first
    QMap<Pair, std::vector<ShownElement>> elements;    // the elements in view on each screen, in stacking order
    QMap<Pair, Scenario> scenarios;          // when asked for: reaching each screen from the start
    QStringList errors;                      // pairs reached for which the key-availability table has no row
    std::optional<std::vector<TaskCost>> costs;   // when asked for: what each task costs in key presses

    bool contains(Pair p) const;
    // Where `input` leads from `from`: every pair seen, in order.
    std::vector<Pair> targets(Pair from, const QString &input) const;
    // The fewest inputs that lead from `from` to `to` by the transitions seen;
    // none when no way is known, empty when they are the same pair.
    std::optional<QStringList> route(Pair from, Pair to) const;
};

// Graphviz DOT of the map: one node per pair, named by the pair, one edge per
// pair of pairs (labelled with its inputs); inputs that leave the pair as it is are not drawn.
QByteArray toDot(const StateMap &map);

} // namespace studio
