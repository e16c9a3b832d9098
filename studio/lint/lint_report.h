// The lint's report: findings.tsv, and lint.html with a picture of each group's worst case.
#pragma once

#include "studio/lint/accepted.h"

namespace studio {

// Writes findings.tsv (one finding a row, with whether it is accepted and
// why) and lint.html (the findings grouped by rule and element, each group
// with a picture of its worst case, drawn by `linter`; the groups and rows of
// new and worse findings first, each accepted one with its reason) into
// `folder`. Returns what could not be written, or an empty string.
QString writeLintReport(const LintResult &result, const std::vector<AcceptedFinding> &accepted, Linter &linter,
                        const QString &folder);

} // namespace studio
