// The clickable prototype, as data: the remote's photograph and its zones, each screen's picture in
// each language, where each key and alarm event leads from each screen, and the state map laid out.
#pragma once

#include "studio/explore/explorer.h"
#include "studio/explore/map_layout.h"

#include <QImage>
#include <QMap>
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace studio {

struct PrototypeKey {
    QString name;                            // UP, ENTER...
    QRect zone;                              // on the remote's photograph
    QStringList domKeys;                     // the KeyboardEvent.key values of its computer keys: "ArrowUp", "s"
};

struct PrototypeLanguage {
    QString locale;                          // "C", "de", "fr_FR"
    QString name;                            // "German (Germany)"; the design's wording for "C"
    QMap<QString, QImage> screens;           // by pair name
};

struct Prototype {
    QImage remote;                           // the photograph, as the window shows it
    std::vector<PrototypeKey> keys;
    QStringList screens;                     // pair names, in the order they were first reached
    // Where each input leads from each screen: one pair for each (screen, input) the walk tried.
    QMap<QString, QMap<QString, QString>> moves;
    // The alarm events that lead from a screen to another, each as a person would call it there.
    QMap<QString, QMap<QString, QString>> events;
    std::vector<PrototypeLanguage> languages;    // the first shown first
    MapLayout map;
};

// What an alarm timer's event means on a screen: "alarm 1 rings", "alarm 1's snooze ends".
QString eventLabel(Pair from, const QString &input);

// Of the pairs an input led to from `from` (a timer's event may ring or not, by whether the alarm
// is on), the one the prototype goes to: the first that is another screen, else `from` itself.
Pair chosenTarget(Pair from, const std::vector<Pair> &targets);

// Explores `start` in each of `locales` (the first one's transitions are the prototype's) and lays
// out its state map; none, with `why` set, where Graphviz cannot lay it out.
std::optional<Prototype> makePrototype(const ExploreStart &start, const QStringList &locales, QString *why);

} // namespace studio
