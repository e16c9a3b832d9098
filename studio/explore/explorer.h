// Walks the device breadth first from a start, with every navigation key and
// alarm event, and draws the state map of everything it reaches.
#pragma once

#include "studio/explore/state_map.h"
#include "studio/rig/device_rig.h"
#include "studio/rig/translations.h"

#include <functional>

namespace studio {

struct ExploreStart {
    QDateTime at;                            // local date and time; the time zone is set before
    std::optional<QByteArray> preferences;   // the preferences file, or none
    std::shared_ptr<const Design> design;    // none: the built-in one
    bool withScenarios = false;              // a scenario reaching each screen (reproductions.h)
    // Told as each screen is left for the next: the screens found so far, and those still to visit.
    std::function<void(int found, int toVisit)> progress = nullptr;
    bool withCosts = false;                  // the table of what each task costs (task_costs.h)
    // The device's locale, as a scenario names it ("C", "fr_FR", a pseudo-locale such as "en_XA"),
    // and the translations its texts are shown in where one is for that locale.
    QString locale = "C";
    std::shared_ptr<const TranslationFolder> translations = nullptr;
};

// The fixed start of the storyboard when none is given: a Monday morning.
QDateTime defaultExploreStart();

StateMap explore(const ExploreStart &start);

// Gives the device one input of the map: a key's click on its zone, or an
// alarm timer's next event.
void applyMapInput(DeviceRig &rig, const QString &input);

} // namespace studio
