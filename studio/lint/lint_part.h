// lint.json: a shard's result as `merge` reads it back, every finding with its severity and figure.
#pragma once

#include "studio/lint/lint.h"

#include <optional>

namespace studio {

// Writes `folder`/lint.json; false where it cannot.
bool writeLintPart(const QString &folder, const LintResult &result);
// The result written into `folder`; none where it holds no lint.json this program wrote.
std::optional<LintResult> readLintPart(const QString &folder);

// Joins the parts' results, given in the order of their visits, into the result
// of the whole run: the visits, counts and skipped visits of each in turn, and the
// findings as one run keeps them (WorstFindings). `sources` gets, for each
// finding, the index of the part it came from.
LintResult joinLintParts(const std::vector<LintResult> &parts, std::vector<int> *sources = nullptr);

} // namespace studio
