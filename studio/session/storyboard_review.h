// The review in the studio window: every screen of the current design explored into a
// folder of its own and reviewed against an accepted storyboard; screens accepted or
// rejected one at a time or by group.
#pragma once

#include "model/design.h"
#include "studio/explore/review.h"

#include <QObject>
#include <QSet>
#include <QTemporaryDir>
#include <memory>

namespace studio {

class StoryboardReview : public QObject {
    Q_OBJECT
public:
    explicit StoryboardReview(QObject *parent = nullptr);

    void setAcceptedFolder(const QString &folder) { m_accepted = folder; }
    QString acceptedFolder() const { return m_accepted; }
    QString newFolder() const { return m_new.path(); }

    // Explores `design` (none: the built-in one) and reviews it; returns what went wrong, or an empty string.
    QString review(const std::shared_ptr<const Design> &design);
    // Copies the screens into the accepted storyboard (none: all of it) and reviews again.
    QString accept(const QStringList &screens);
    // Leaves the screens as they were accepted: they drop out of this review.
    void reject(const QStringList &screens);

    // The review, without the rejected screens.
    const Review &current() const { return m_review; }

signals:
    void updated();

private:
    void again();

    QString m_accepted;
    QTemporaryDir m_new;
    Review m_review;
    QSet<QString> m_rejected;
};

} // namespace studio
