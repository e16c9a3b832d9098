// Exploring as the explore command does (UTC, the C locale, a scenario per screen), then review and accept.
#include "studio/session/storyboard_review.h"
#include "studio/explore/accept.h"
#include "studio/explore/storyboard.h"
#include "studio/session/design_storyboard.h"

#include <QDir>

namespace studio {

StoryboardReview::StoryboardReview(QObject *parent) : QObject(parent) {}

QString StoryboardReview::review(const std::shared_ptr<const Design> &design)
{
    if (m_accepted.isEmpty())
        return "choose the accepted storyboard first";
    const StateMap map = exploreInStoryboardConditions(design, true);
    QDir(m_new.path()).removeRecursively();
    QDir().mkpath(m_new.path());
    const QString problem = writeStoryboard(map, m_new.path());
    if (!problem.isEmpty())
        return problem;
    m_rejected.clear();
    again();
    return m_review.error;
}

QString StoryboardReview::accept(const QStringList &screens)
{
    const QString problem = acceptScreens(m_accepted, m_new.path(), screens);
    if (problem.isEmpty())
        again();
    return problem;
}

void StoryboardReview::reject(const QStringList &screens)
{
    for (const QString &s : screens)
        m_rejected.insert(s);
    again();
}

void StoryboardReview::again()
{
    m_review = reviewStoryboards(m_accepted, m_new.path());
    const auto rejected = [this](const QString &screen) { return m_rejected.contains(screen); };
    m_review.changed.erase(std::remove_if(m_review.changed.begin(), m_review.changed.end(),
                                          [&](const ScreenChange &c) { return rejected(c.screen); }),
                           m_review.changed.end());
    for (ChangeGroup &g : m_review.groups)
        g.screens.erase(std::remove_if(g.screens.begin(), g.screens.end(), rejected), g.screens.end());
    m_review.groups.erase(std::remove_if(m_review.groups.begin(), m_review.groups.end(),
                                         [](const ChangeGroup &g) { return g.screens.isEmpty(); }),
                          m_review.groups.end());
    m_review.missing.erase(std::remove_if(m_review.missing.begin(), m_review.missing.end(), rejected),
                           m_review.missing.end());
    m_review.removed.erase(std::remove_if(m_review.removed.begin(), m_review.removed.end(), rejected),
                           m_review.removed.end());
    emit updated();
}

} // namespace studio
