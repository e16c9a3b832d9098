// The command line's designs: `design export`, `design check`, and the design file that --design names.
#pragma once

#include "model/design.h"

#include <QString>
#include <memory>
#include <optional>

namespace studio {

// `design export [--out FILE]`: the built-in design, whole, to FILE or standard output.
// `design check FILE...`: every error and warning of each file; status 2 when there is an error.
// `design actions`: the actions a key map may run, each with what it does.
int designCommand(const QStringList &args, const QString &outFile);

// The design a --design option names: none for an empty name, or its errors
// (printed on standard error, every one) as nothing. Its warnings go to standard error too, where `warn`.
std::optional<std::shared_ptr<const Design>> designOption(const QString &file, bool warn = true);

} // namespace studio
