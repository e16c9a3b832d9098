// Accepted findings: lines of a finding's form without its condition, each with its reason.
#pragma once

#include "studio/lint/lint.h"

#include <stdexcept>

namespace studio {

// One line of an accepted file: rule screen element locale, each of the
// last three `*` for any, then the finding's words and `# reason`. Of the
// words only those before the first colon are compared, the kind of what is
// wrong; the pixels and ratios after it may change. No words: every kind.
struct AcceptedFinding {
    QString rule, screen, element, locale;
    QString kind;
    QString reason;
};

struct AcceptedError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Blank lines and lines starting with # are left out. An unknown rule or a
// line of fewer than four words is an error naming the file and line.
std::vector<AcceptedFinding> parseAccepted(const QByteArray &text, const QString &fileName);
std::vector<AcceptedFinding> readAccepted(const QString &path);

bool isAccepted(const Finding &finding, const std::vector<AcceptedFinding> &accepted);

} // namespace studio
