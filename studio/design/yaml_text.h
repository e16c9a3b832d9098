// A design file's YAML text as yaml-cpp's nodes, with its syntax errors as problems.
#pragma once

#include "studio/design/design_yaml.h"

#include <optional>
#include <yaml-cpp/yaml.h>

namespace studio {

// The text's nodes, or none where it is not YAML: then `problems` gets why, at
// its place. A tab in the indentation, which YAML forbids, is said as such on
// each line where one stopped the reading; where the text reads with those
// tabs as spaces, those nodes are given, so that the rest is checked too.
std::optional<YAML::Node> loadYaml(const QByteArray &text, std::vector<DesignProblem> &problems);

// A message on one line, whatever text of the file it quotes: a line break or another control
// character as an escape, "\n", "\x00", "\u2028".
QString oneLine(const QString &message);

} // namespace studio
