// The prototype's data gathered from the explorer: one walk for each language, the first one's
// transitions, the photograph and zones from a window of the design, the map from Graphviz.
#include "studio/explore/prototype.h"
#include "studio/rig/keys.h"

#include <QKeySequence>
#include <QLocale>
#include <QTemporaryDir>
#include <algorithm>

namespace studio {

namespace {

// What an alarm timer's event means on the screens where it means something else than an alarm
// ringing: a snoozing alarm rings again.
struct EventMeaning {
    Pair pair;
    const char *input;
    const char *label;
};

// eventLabel looks here before EventDefaults, so a row is needed only where a screen's meaning
// differs from the default.
const EventMeaning EventMeanings[] = {
    {{tsClockRadioAlarm, tdClock}, "Alarm1Timer", "alarm 1's snooze ends"},
    {{tsClockRadioAlarm, tdClock}, "Alarm2Timer", "alarm 2's snooze ends"},
};

const std::pair<const char *, const char *> EventDefaults[] = {
    {"Alarm1Timer", "alarm 1 rings"},
    {"Alarm2Timer", "alarm 2 rings"},
};

// Qt's portable names of the computer keys where the browser's KeyboardEvent.key differs.
const std::pair<const char *, const char *> DomKeyNames[] = {
    {"Up", "ArrowUp"}, {"Down", "ArrowDown"}, {"Left", "ArrowLeft"}, {"Right", "ArrowRight"}, {"Return", "Enter"},
};

// The browser names of a remote key's computer keys, without repeats and in the order the key
// lists them.
QStringList domKeys(const RemoteKeyInfo &key)
{
    QStringList names;
    for (const int computerKey : key.computerKeys) {
        // A 0 makes an empty key sequence, whose name would be an empty string.
        if (computerKey == 0)
            continue;
        QString name = QKeySequence(computerKey).toString(QKeySequence::PortableText);
        for (const auto &[qt, dom] : DomKeyNames)
            if (name == QLatin1String(qt))
                name = dom;
        // Two Qt keys can end up under one browser name: Return is renamed to "Enter", which is
        // also what the keypad's Enter is called.
        if (!names.contains(name))
            names << name;
    }
    return names;
}

QString languageName(const QString &locale)
{
    if (locale == "C")
        return "the design's wording";
    const QLocale l(locale);
    // QLocale falls back to the C locale for a name it does not know, so the code itself is shown
    // instead.
    if (l.language() == QLocale::C)
        return locale;
    const QString language = QLocale::languageToString(l.language());
    // QLocale fills in a likely territory even for a bare language, so the underscore decides
    // whether one was asked for: "de" gives "German", "fr_FR" gives "French (France)".
    return locale.contains('_') && l.territory() != QLocale::AnyTerritory
               ? language + " (" + QLocale::territoryToString(l.territory()) + ")"
               : language;
}

} // namespace

QString eventLabel(Pair from, const QString &input)
{
    for (const EventMeaning &m : EventMeanings)
        if (m.pair == from && input == QLatin1String(m.input))
            return m.label;
    for (const auto &[name, label] : EventDefaults)
        if (input == QLatin1String(name))
            return label;
    return input;
}

// With targets {A, B} from A this gives B; with {A}, or with none, it gives A.
Pair chosenTarget(Pair from, const std::vector<Pair> &targets)
{
    const auto other = std::find_if(targets.begin(), targets.end(), [&](Pair p) { return p != from; });
    return other == targets.end() ? from : *other;
}

std::optional<Prototype> makePrototype(const ExploreStart &start, const QStringList &locales, QString *why)
{
    Prototype p;
    {
        // Declared before the rig so that it is destroyed after it: the folder outlives the rig
        // that works in it. Both are gone before the walks below begin.
        QTemporaryDir work;
        DeviceRig rig(work.path());
        rig.setDesign(start.design);
        rig.start(start.at, start.preferences);
        p.remote = rig.remote();
        // Zones are moved so that the photograph's top left corner is (0,0): with the remote at
        // (500,0), a zone at (510,40) becomes (10,40).
        const QPoint origin = rig.remoteRect().topLeft();
        for (const RemoteKeyInfo &key : remoteKeys())
            p.keys.push_back({key.name, key.zone.translated(-origin), domKeys(key)});
    }
    StateMap first;
    for (const QString &locale : locales) {
        ExploreStart inLocale = start;
        inLocale.locale = locale;
        StateMap map = explore(inLocale);
        PrototypeLanguage language{locale, languageName(locale), {}};
        for (auto it = map.screens.cbegin(); it != map.screens.cend(); ++it)
            language.screens.insert(pairName(it.key()), it.value());
        p.languages.push_back(std::move(language));
        // The map can be moved from here because its pictures are already copied into the
        // language. Later languages add pictures only; screens, moves and events come from this
        // first walk.
        if (p.languages.size() == 1)
            first = std::move(map);
    }
    for (const Pair from : first.pairs) {
        const QString name = pairName(from);
        p.screens << name;
        for (const QString &input : mapInputs()) {
            const std::vector<Pair> targets = first.targets(from, input);
            // An input without targets gets no entry at all, unlike one that stays on the screen,
            // whose entry names the screen itself.
            if (targets.empty())
                continue;
            const Pair to = chosenTarget(from, targets);
            p.moves[name][input] = pairName(to);
            // Events are kept only where they lead away, while moves holds every tried input, keys
            // and events alike.
            if (!keyNames().contains(input) && to != from)
                p.events[name][input] = eventLabel(from, input);
        }
    }
    // The layout comes after all the walks, so a failure here discards the languages gathered so
    // far and leaves the reason to layOut in `why`.
    std::optional<MapLayout> layout = layOut(toDot(first), why);
    if (!layout)
        return std::nullopt;
    p.map = std::move(*layout);
    return p;
}

} // namespace studio
