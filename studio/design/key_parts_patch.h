// Saving a list of a design file row by row: the key map, the key-availability table and the
// intended overlaps. Each row that differs is rewritten where it stands; the rest keep their text.
#pragma once

#include "model/design.h"
#include "studio/design/yaml_extent.h"

#include <QByteArrayList>
#include <optional>
#include <vector>

namespace studio {

// Bytes from..to of the text read, replaced by `text`.
struct TextEdit {
    int from, to;
    QByteArray text;
};

// The edits that turn `list`, whose items read as `was`, into `now` (each item as the writer
// spells it): an item that differs rewritten in its place, those past the new end removed with
// their lines, new ones after the last in the list's style. `flow`: the list lies in a flow collection.
std::vector<TextEdit> listEdits(const YamlText &yaml, const YAML::Node &list, bool flow, const QByteArrayList &was,
                                const QByteArrayList &now);

// The edits of the top map `root` that make its `keys` and `availability` read as `after`'s,
// where they differ from `before`'s: row by row; a section the file lacks is added at its end as
// a block list, one row a line; a section the design no longer gives is removed with its lines.
std::vector<TextEdit> keyPartEdits(const YamlText &yaml, const QByteArray &text, const YAML::Node &root,
                                   const Design &before, const Design &after);

} // namespace studio
