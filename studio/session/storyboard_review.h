// The review in the studio window: the design's storyboard as explored in memory, reviewed against
// an accepted storyboard; screens accepted or rejected one at a time or by group.
#pragma once

#include "studio/explore/review.h"

#include <QObject>
#include <QSet>
#include <QTemporaryDir>

namespace studio {

class StoryboardReview : public QObject {
    Q_OBJECT
public:
    explicit StoryboardReview(QObject *parent = nullptr);

    void setAcceptedFolder(const QString &folder) { m_accepted = folder; }
    QString acceptedFolder() const { return m_accepted; }

    // Reviews `map`, the design's storyboard; returns what went wrong, or an empty string.
    QString review(const StateMap &map);
    // Whether a review has been asked for: it then follows the design's storyboard.
    bool reviewing() const { return m_reviewing; }
    // Reviews the design's storyboard explored again, the screens rejected before left out.
    void follow(const StateMap &map);
    // Writes the storyboard into the accepted one (its screens named, or all of it when none)
    // and reviews again; returns what went wrong, or an empty string.
    QString accept(const QStringList &screens);
    // Leaves the screens as they were accepted: they drop out of this review.
    void reject(const QStringList &screens);

    // The review, without the rejected screens.
    const Review &current() const { return m_review; }
    // A screen of the storyboard under review.
    QImage picture(const QString &screen) const;

signals:
    void updated();

private:
    void again();

    QString m_accepted;
    StateMap m_map;
    bool m_reviewing = false;
    Review m_review;
    QSet<QString> m_rejected;
};

} // namespace studio
