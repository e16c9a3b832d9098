// Missing glyphs found through Qt's font database: the label's font first, then every family it knows.
#include "studio/lint/glyphs.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QRawFont>

namespace studio {

namespace {

// Whether a font of another family, in the same size and weight, holds
// `character`: Qt falls back on such a font for what the label's font lacks.
// The shaped layout is no witness: a script the font cannot shape is laid out
// in glyphs that are not the missing glyph, and still drawn as boxes.
bool anotherFamilyHolds(char32_t character, const QFont &font)
{
    for (const QString &family : QFontDatabase::families()) {
        QFont other(font);
        other.setFamily(family);
        if (QRawFont::fromFont(other).supportsCharacter(character))
            return true;
    }
    return false;
}

} // namespace

QString undrawnCharacters(const QString &text, const QFont &font)
{
    const QFontMetrics metrics(font);
    QString out;
    for (const char32_t c : text.toUcs4()) {
        const QString character = QString::fromUcs4(&c, 1);
        const QChar::Category category = QChar::category(c);
        // Blanks and format characters (direction marks, joiners) show no ink of their own.
        if (QChar::isSpace(c) || category == QChar::Other_Format || category == QChar::Other_Control
            || out.contains(character))
            continue;
        if (!metrics.inFontUcs4(c) && !anotherFamilyHolds(c, font))
            out += character;
    }
    return out;
}

} // namespace studio
