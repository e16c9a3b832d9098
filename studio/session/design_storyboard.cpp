// The explorer run in the studio's process for each design, the saved design's pictures kept between edits.
#include "studio/session/design_storyboard.h"

#include "platform/context.h"
#include "studio/explore/explorer.h"

#include <QTimer>

namespace studio {

StateMap exploreInStoryboardConditions(const std::shared_ptr<const Design> &design, bool withScenarios)
{
    platform::Context utc;
    utc.timeZone = "UTC";
    utc.locale = QLocale::c();
    const platform::Context::Scope scope(utc);
    return explore({defaultExploreStart(), std::nullopt, design, withScenarios});
}

DesignStoryboard::DesignStoryboard(QObject *parent) : QObject(parent) {}

void DesignStoryboard::request(std::shared_ptr<const Design> current, std::shared_ptr<const Design> saved)
{
    m_current = std::move(current);
    m_saved = std::move(saved);
    if (m_asked)
        return;
    m_asked = true;
    QTimer::singleShot(0, this, &DesignStoryboard::makeNow);
}

void DesignStoryboard::makeNow()
{
    m_asked = false;
    if (!m_current)
        return;
    if (m_saved != m_savedExplored) {
        m_savedMap = exploreInStoryboardConditions(m_saved);
        m_savedExplored = m_saved;
    }
    // Before the first edit, and after undoing back to the file, the saved pictures are the pictures.
    m_map = *m_current == *m_saved ? m_savedMap : exploreInStoryboardConditions(m_current);
    m_screens.clear();
    for (Pair p : m_map.pairs) {
        const QImage &picture = m_map.screens.value(p);
        m_screens.push_back({p, picture, m_savedMap.screens.value(p) != picture});
    }
    m_errors = m_map.errors;
    emit updated();
}

int DesignStoryboard::changedCount() const
{
    return int(std::count_if(m_screens.begin(), m_screens.end(), [](const StoryboardScreen &s) { return s.changed; }));
}

} // namespace studio
