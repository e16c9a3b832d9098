// `lint`: every screen checked in the locales asked for; findings on standard output.
#pragma once

#include "model/design.h"
#include "studio/lint/accepted.h"

#include <QString>
#include <memory>
#include <optional>

namespace studio {

struct LintArguments {
    std::shared_ptr<const Design> design;    // none: the built-in one
    QString designFile;                      // where it was read, for a part's options
    std::optional<QString> locales;          // "all" or names with commas; none: the user's
    QString accepted;                        // a file of accepted findings, or empty
    bool update = false;                     // rewrite `accepted` with this run's figures
    QString out;                             // where lint.html and findings.tsv go, or empty
    QString shard;                           // "K/N", or empty for the whole run
    bool quiet = false;                      // no progress on a terminal
    QString translations;                    // a folder of device_<locale>.ts or .qm files, or empty
};

// Exit status 0 when every finding is accepted, 1 when one is not, 2 for bad
// usage, a report that cannot be written (its folder is checked before the sweep)
// or a visit that could not be made (a time zone unknown here), 130 when Ctrl+C
// ended it: the findings and the report are those of the visits made. With
// `update`, a whole run (no shard, nothing skipped or interrupted) first gives
// each accepted line that a finding matches the worst figure of its findings,
// and then judges by the file so written: a finding no line matches is still
// not accepted.
// With `out`, the folder is also a part `merge` joins with the other shards:
// part.json and lint.json.
int lintCommand(const LintArguments &args);

// Each finding's line with its judgement on standard output, then the summary on
// standard error ("of N locales", `shard` a note after it); returns how many are not accepted.
int printFindings(const LintResult &result, const std::vector<AcceptedFinding> &accepted, int locales,
                  const QString &shard);

} // namespace studio
