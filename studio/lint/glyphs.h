// Which characters of a text no font of this process draws: where the device shows a box.
#pragma once

#include <QFont>
#include <QString>

namespace studio {

// The characters of `text`, each once and in order, that neither `font` nor a
// font Qt falls back on for it holds: those drawn as the missing-glyph box.
// Blanks and the characters that are never drawn (marks of direction,
// joiners) are left out.
QString undrawnCharacters(const QString &text, const QFont &font);

} // namespace studio
