// The known name nearest a mistyped one, for "did you mean" in a file's errors.
#pragma once

#include <QString>
#include <QStringList>

namespace studio {

// The name of `known` nearest `typed` (case aside) by edit distance, where it is near enough to be
// the name meant: at most one edit in three letters, and at least one. Empty where none is, and
// for a name that is known as typed.
QString nearestName(const QString &typed, const QStringList &known);

} // namespace studio
