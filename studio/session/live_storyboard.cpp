// Making the live storyboard: the walk runs in UTC with the C locale, as the
// explore command draws it, whatever the studio's own zone and locale are.
#include "studio/session/live_storyboard.h"

#include "studio/explore/storyboard.h"
#include "studio/session/design_storyboard.h"

#include <QTimer>

namespace studio {

LiveStoryboard::LiveStoryboard(QObject *parent) : QObject(parent) {}

void LiveStoryboard::request(std::shared_ptr<const Design> design)
{
    if (design != m_design) {
        m_design = std::move(design);
        m_made = false;
    }
    if (m_made) {
        emit ready(folder());
        return;
    }
    if (m_asked)
        return;
    m_asked = true;
    QTimer::singleShot(0, this, &LiveStoryboard::make);
}

void LiveStoryboard::make()
{
    m_asked = false;
    if (!m_folder.isValid()) {
        emit failed("cannot make a folder for the storyboard: " + m_folder.errorString());
        return;
    }
    const StateMap map = exploreInStoryboardConditions(m_design);
    const QString problem = writeStoryboard(map, m_folder.path());
    if (!problem.isEmpty()) {
        emit failed(problem);
        return;
    }
    m_made = true;
    emit ready(folder());
}

} // namespace studio
