// Naming what changed in one element between the accepted storyboard and a new one, from their tables.
#pragma once

#include "studio/explore/state_map.h"

namespace studio {

// What changed between an element's two rows (null: not in view on that screen), one entry for
// each kind: "shown", "hidden", "moved 40 px right", "resized 80 x 20 -> 100 x 20",
// "text \"a\" -> \"b\"", "font 20 px -> 24 px bold", "colour clGray -> clLime",
// "background none -> clNavy", "now cut by 23 px" (a text that ran past what is left of the
// element in view, or runs further now). Empty when the rows are alike. Texts, fonts,
// colours and cuts are compared only where both rows describe them (an older table does not).
QStringList elementChanges(const ShownElement *before, const ShownElement *after);

} // namespace studio
