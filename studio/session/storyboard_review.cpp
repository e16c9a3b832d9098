// Review from memory; accepting writes the storyboard out first, as the explore command would, and
// copies from there.
#include "studio/session/storyboard_review.h"
#include "studio/explore/accept.h"
#include "studio/explore/storyboard.h"

namespace studio {

// Compares a state map held in memory with a folder of accepted screens and keeps the result
// without the rejected ones. review() needs the accepted folder set and starts afresh, follow()
// swaps in a newer map once a review has begun, and accept() and reject() act on the map stored
// last. Each ends in again(), which compares anew and emits updated().
StoryboardReview::StoryboardReview(QObject *parent) : QObject(parent) {}

QString StoryboardReview::review(const StateMap &map)
{
    if (m_accepted.isEmpty())
        return "choose the accepted storyboard first";
    m_map = map;
    m_reviewing = true;
    // Rejections last for one review: follow() keeps them, a new review forgets them.
    m_rejected.clear();
    again();
    return m_review.error;
}

void StoryboardReview::follow(const StateMap &map)
{
    if (!m_reviewing)
        return;
    m_map = map;
    again();
}

QString StoryboardReview::accept(const QStringList &screens)
{
    // The folder is deleted when this method returns, so the screens must be copied out of it
    // before then.
    const QTemporaryDir written;
    if (!written.isValid())
        return "cannot make a folder for the storyboard: " + written.errorString();
    QString problem = writeStoryboard(m_map, written.path());
    if (problem.isEmpty())
        problem = acceptScreens(m_accepted, written.path(), screens);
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

QImage StoryboardReview::picture(const QString &screen) const
{
    // A name that is no pair, or a pair the map has no screen for, gives a null image.
    const std::optional<Pair> p = pairFromName(screen);
    return p ? m_map.screens.value(*p) : QImage();
}

void StoryboardReview::again()
{
    // The comparison knows nothing of rejections, so rejected screens come back with each new
    // result and are filtered out again below.
    m_review = reviewStoryboard(m_accepted, m_map);
    const auto rejected = [this](const QString &screen) { return m_rejected.contains(screen); };
    m_review.changed.erase(std::remove_if(m_review.changed.begin(), m_review.changed.end(),
                                          [&](const ScreenChange &c) { return rejected(c.screen); }),
                           m_review.changed.end());
    for (ChangeGroup &g : m_review.groups)
        g.screens.erase(std::remove_if(g.screens.begin(), g.screens.end(), rejected), g.screens.end());
    // This has to follow the loop above: a group of two screens, both rejected, is empty only once
    // they have been taken out.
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
