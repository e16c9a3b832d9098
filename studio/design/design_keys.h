// A design's key map and key-availability table in its file: read, each
// mistake at its place and each row that earlier rows hide as a warning, and written.
#pragma once

#include "model/design.h"
#include "studio/design/yaml_reader.h"

namespace studio {

// `keys:` into design.keys, `availability:` into design.availability.
void readKeyMap(YamlReader &reader, Design &design, const YAML::Node &node);
void readAvailability(YamlReader &reader, Design &design, const YAML::Node &node);

// Both parts as the reader reads them: the design's own, or with `everything` the device's where it
// gives none.
void writeKeyParts(YAML::Emitter &out, const Design &design, bool everything);
// An availability table as fewer rows: pairs with the same flags gathered where they make whole
// rows of states by displays, as `design export` writes the device's.
std::vector<AvailabilityRow> gatheredAvailability(const std::vector<AvailabilityRow> &rows);
// One row as the writer spells it, in braces on one line.
QByteArray keyRowYaml(const KeyBinding &binding);
QByteArray availabilityRowYaml(const AvailabilityRow &row);

} // namespace studio
