// The design being edited explored once after each change, in memory: every reachable screen, which
// input leads where, a scenario reaching each screen and, while someone looks, what each task costs.
// The state map, the Storyboard dock, the costs and the review all read this one result.
#pragma once

#include "model/design.h"
#include "studio/explore/state_map.h"
#include "studio/rig/translations.h"

#include <QImage>
#include <QObject>
#include <memory>
#include <vector>

namespace studio {

struct StoryboardScreen {
    Pair pair;
    QImage picture;
    bool changed = false;                    // differs from the saved design's picture, or is new
};

class DesignStoryboard : public QObject {
    Q_OBJECT
public:
    explicit DesignStoryboard(QObject *parent = nullptr);

    // Explores `current` once control is back in the event loop; changes that
    // come before then are explored together. `saved` is explored only when it changes.
    void request(std::shared_ptr<const Design> current, std::shared_ptr<const Design> saved);
    // Explores now what was last asked for, unless it is explored already.
    void makeNow();
    // Whether the costs are worked out after each exploring, once control is back in the event
    // loop (the map and the storyboard are drawn first); asked for, they follow there too.
    void setCostsWanted(bool wanted);
    // Works out the costs of the last exploring now, where they are wanted and not known yet.
    void findCosts();
    bool costsWanted() const { return m_costsWanted; }
    // The locale the screens are drawn in ("C" as explore draws them, "de_DE", "en_XA") and the
    // translations of their texts; both designs are explored again when next asked for.
    void setLanguage(const QString &locale, std::shared_ptr<const TranslationFolder> translations);

    const std::vector<StoryboardScreen> &screens() const { return m_screens; }
    // The last exploring's result: the ways to each screen, their pictures, scenarios and costs.
    const StateMap &map() const { return m_map; }
    // The saved design's costs, when the costs are wanted: what the current ones are compared with.
    const std::optional<std::vector<TaskCost>> &savedCosts() const { return m_savedCosts; }
    int changedCount() const;
    QStringList errors() const { return m_errors; }
    // Whether the result is of the designs last asked for.
    bool upToDate() const { return m_current && m_current == m_explored && m_saved == m_savedExplored; }

signals:
    void updated();                          // the map and its screens
    void costsUpdated();

private:
    // The costs of a design's keys: those worked out before for the same keys, else found now.
    std::optional<std::vector<TaskCost>> costsOf(const std::shared_ptr<const Design> &design, const StateMap &map);

    struct KnownCosts {
        std::optional<std::vector<KeyBinding>> keys;
        std::optional<std::vector<AvailabilityRow>> availability;
        std::optional<std::vector<TaskCost>> costs;
    };
    std::vector<KnownCosts> m_knownCosts;    // the latest first
    std::shared_ptr<const Design> m_current, m_saved, m_savedExplored, m_explored;
    StateMap m_savedMap, m_map;
    std::optional<std::vector<TaskCost>> m_savedCosts;
    std::vector<StoryboardScreen> m_screens;
    QStringList m_errors;
    bool m_asked = false;
    bool m_costsWanted = false;
    QString m_locale = "C";
    std::shared_ptr<const TranslationFolder> m_translations;
};

// Every screen the explorer reaches in `design`, from the storyboard's fixed
// start, in UTC and the C locale as the explore command draws them (or in `locale`
// and its translation in `translations`); with a scenario reaching each when `withScenarios`.
StateMap exploreInStoryboardConditions(const std::shared_ptr<const Design> &design, bool withScenarios = false,
                                       const QString &locale = "C",
                                       std::shared_ptr<const TranslationFolder> translations = nullptr);

// What each task costs in `design`, whose map is `map`, from the storyboard's start; none past
// the search's budget, which `error` then tells.
std::optional<std::vector<TaskCost>> costsInStoryboardConditions(const std::shared_ptr<const Design> &design,
                                                                  const StateMap &map, QString *error);

} // namespace studio
