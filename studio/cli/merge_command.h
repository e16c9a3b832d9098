// `merge`: the output folders of the shards of one run or one lint made the output of the whole.
#pragma once

#include <QStringList>

namespace studio {

struct MergeArguments {
    QStringList parts;                       // the shards' --out folders, in any order
    QString out;                             // where the whole goes
    QString junit;                           // run parts: the JUnit file of the whole run, or empty
};

// The parts are read and checked first: each part once, none missing, all
// of one kind (run or lint), of one N and made with the same options, none
// interrupted; else exit status 2 naming the part. Then `out` holds what
// `run --out` or `lint --out` of the whole would have written (report.html and
// each scenario's folder; findings.tsv, lint.html and its pictures, the
// findings judged again by the accepted file the parts were given), and the
// status is the one it would have given: 1 for a failed scenario or a finding
// not accepted, 2 for an unreadable scenario or a visit skipped, else 0.
int mergeCommand(const MergeArguments &args);

} // namespace studio
