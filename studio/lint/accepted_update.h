// An accepted file given today's figures: each line's figure rewritten, every other byte kept.
#pragma once

#include "studio/lint/accepted.h"

namespace studio {

struct AcceptedUpdate {
    QByteArray text;                         // the file, each line that `findings` match with their worst figure
    QStringList changes;                     // "accepted.txt:14: >=1.01, was >=3.20", one a line whose figure changed
    QList<int> unmatched;                    // the lines no finding matches, from 1
};

// Only the figures of lines whose rule has them change, and only where a
// finding matches the line: a line no finding matches keeps its figure, and
// no line is added, so a finding no line matches stays new. Comments,
// reasons, blanks and line ends are kept byte for byte. AcceptedError as
// parseAccepted.
AcceptedUpdate updateAccepted(const QByteArray &text, const QString &fileName, const std::vector<Finding> &findings);

} // namespace studio
