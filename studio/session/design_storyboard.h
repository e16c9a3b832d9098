// Every reachable screen in the design being edited, explored again after each change,
// each marked when it differs from the same screen in the design as saved.
#pragma once

#include "model/design.h"
#include "studio/explore/state_map.h"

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
    // Explores now, whatever was asked.
    void makeNow();

    const std::vector<StoryboardScreen> &screens() const { return m_screens; }
    // Which input leads where, as the last exploring found it: the ways to each screen.
    const StateMap &map() const { return m_map; }
    int changedCount() const;
    QStringList errors() const { return m_errors; }

signals:
    void updated();

private:
    std::shared_ptr<const Design> m_current, m_saved, m_savedExplored;
    StateMap m_savedMap, m_map;
    std::vector<StoryboardScreen> m_screens;
    QStringList m_errors;
    bool m_asked = false;
};

// Every screen the explorer reaches in `design`, from the storyboard's fixed
// start, in UTC and the C locale as the explore command draws them; with a
// scenario reaching each when `withScenarios`.
StateMap exploreInStoryboardConditions(const std::shared_ptr<const Design> &design, bool withScenarios = false);

} // namespace studio
