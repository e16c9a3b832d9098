// The lint's report: findings.tsv, and lint.html with a picture of each group's worst case.
#pragma once

#include "studio/lint/accepted.h"

#include <functional>

namespace studio {

// Puts the picture of a group's worst finding into `file`.
enum class GroupPicture { Written, None, Unwritten };  // None: a text the explorer sees on no screen
using GroupPictures = std::function<GroupPicture(const Finding &worst, const QString &file)>;
// Each drawn by `linter`, which must be of the run's design.
GroupPictures drawnBy(Linter &linter);

// Writes findings.tsv (one finding a row, with whether it is accepted and
// why) and lint.html (the findings grouped by rule and element, each group
// with a picture of its worst case from `pictures`; the groups and rows of
// new and worse findings first, each accepted one with its reason) into
// `folder`. Returns what could not be written, or an empty string.
QString writeLintReport(const LintResult &result, const std::vector<AcceptedFinding> &accepted,
                        const GroupPictures &pictures, const QString &folder);

} // namespace studio
