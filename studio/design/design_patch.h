// Saving a design into the designer's own file: only what was edited is rewritten.
#pragma once

#include "model/design.h"

#include <QByteArray>

namespace studio {

// `text`, a design file's text that reads, changed so that it reads as `design`:
// each value that differs is rewritten where it stands, in the writer's spelling;
// each entry the file lacks goes beside its siblings, in their indentation and
// style (a new element after the one before it in the screen's order). Comments,
// order, blank lines and the spelling of every other value stay byte for byte.
// A text that names nothing yet gets the writer's whole file after its comments.
QByteArray patchDesign(const QByteArray &text, const Design &design);

// Whether a design file's text names nothing: empty, or only blanks and comments.
bool namesNothing(const QByteArray &text);

} // namespace studio
