// Pseudo-locales: the device's texts made longer and accented (en_XA) or right to left (ar_XB), so that
// a design is tried for translation without a translation file.
#pragma once

#include <QMap>
#include <QString>
#include <QTranslator>
#include <array>

namespace studio {

enum class Pseudo { Accented, Mirrored };

struct PseudoLocaleRow {
    const char *name;                        // as a locale is named: en_XA
    Pseudo pseudo;
    const char *dates;                       // the real locale its dates and numbers are shown in
};
// en_XA and ar_XB, both with the dates of en_US: their findings come from the texts alone, while
// the real Arabic locales already try Arabic dates.
extern const std::array<PseudoLocaleRow, 2> PseudoLocaleRows;
const PseudoLocaleRow *pseudoLocale(const QString &name);

// en_XA: each letter accented, then filler words for room (half the text's length again, its whole
// length again for a text of more than three words), the whole in brackets.
// ar_XB: each word forced right to left (U+202E ... U+202C), the line marked right to left (U+200F).
// Placeholders (%1 to %9) stay as they are, outside any change; an empty text stays empty.
QString pseudoText(Pseudo pseudo, const QString &text);

// The device's texts as a pseudo-locale shows them: its transform of each text's wording in a design.
class PseudoTranslator : public QTranslator {
public:
    PseudoTranslator(Pseudo pseudo, const QMap<QString, QString> &texts) : m_pseudo(pseudo), m_texts(texts) {}
    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }

private:
    Pseudo m_pseudo;
    QMap<QString, QString> m_texts;
};

} // namespace studio
