// The pseudo-locales' transforms: a table of accented letters, filler words, direction overrides.
#include "studio/rig/pseudo_locale.h"
#include "model/texts.h"

#include <QHash>
#include <QRegularExpression>

namespace studio {

// Rewrites the wording of the device's texts as they are asked for. A row of this table gives the
// kind of change, and each translate call takes the design's wording, or the source text where
// there is none, through pseudoText to expanded or mirrored. Both walk the text from one
// placeholder to the next and copy %1 to %9 unchanged, so that values can still be put in
// afterwards.
const std::array<PseudoLocaleRow, 2> PseudoLocaleRows = {{
    {"en_XA", Pseudo::Accented, "en_US"},
    {"ar_XB", Pseudo::Mirrored, "en_US"},
}};

const PseudoLocaleRow *pseudoLocale(const QString &name)
{
    for (const PseudoLocaleRow &row : PseudoLocaleRows)
        if (name == QLatin1String(row.name))
            return &row;
    return nullptr;
}

namespace {

// Letters with an accented form in Latin-1 or Latin Extended-A, which the device's fonts draw.
const QHash<QChar, QChar> &accents()
{
    static const QHash<QChar, QChar> table = [] {
        const QString plain = "acdeghijklnorstuwyzACDEGHIJKLNORSTUWYZ";
        const QString accented = QString::fromUtf8("áçďéĝĥíĵķĺñóŕšťúŵýžÁÇĎÉĜĤÍĴĶĹÑÓŔŠŤÚŴÝŽ");
        QHash<QChar, QChar> t;
        // The strings are paired by position, so they must keep the same length and order. A
        // letter left out of both, such as b, stays plain.
        for (int i = 0; i < plain.size(); ++i)
            t.insert(plain[i], accented[i]);
        return t;
    }();
    return table;
}

const QRegularExpression &placeholder()
{
    static const QRegularExpression p("%[1-9]");
    return p;
}

QString accented(const QString &text)
{
    QString out = text;
    for (QChar &c : out)
        c = accents().value(c, c);
    return out;
}

// `length` characters of counting words, without a blank at either end.
QString filler(int length)
{
    static const QString words = "one two three four five six seven eight nine ten eleven twelve thirteen "
                                 "fourteen fifteen sixteen seventeen eighteen nineteen twenty";
    QString out;
    while (out.size() < length)
        out += (out.isEmpty() ? QString() : QString(" ")) + words;
    out.truncate(length);
    // A cut just after a word would end in a blank; the hyphen keeps the length asked for, so
    // filler(4) is "one-".
    if (out.endsWith(' '))
        out[out.size() - 1] = QChar('-');
    return out;
}

QString expanded(const QString &text)
{
    QString body;
    int from = 0;
    for (auto it = placeholder().globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        body += accented(text.mid(from, m.capturedStart() - from)) + m.captured();
        from = m.capturedEnd();
    }
    body += accented(text.mid(from));
    const bool manyWords = text.split(' ', Qt::SkipEmptyParts).size() > 3;
    // The half is rounded up: "Set alarm" has 9 characters and two words, so it gets 5 of filler,
    // "one t".
    const int extra = manyWords ? text.size() : (text.size() + 1) / 2;
    return "[" + body + " " + filler(extra) + "]";
}

// Each run of characters other than blanks and placeholders overridden right to left.
QString mirrored(const QString &text)
{
    static const QRegularExpression kept("\\s+|%[1-9]");
    const QChar rlm(0x200F), rlo(0x202E), pdf(0x202C);
    QString out(rlm);
    int from = 0;
    const auto forceRtl = [&](int to) {
        // Empty runs are skipped, so a blank next to a placeholder makes no empty override: in
        // "Hour %1" only Hour is wrapped.
        if (to > from)
            out += rlo + text.mid(from, to - from) + pdf;
    };
    for (auto it = kept.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        forceRtl(m.capturedStart());
        out += m.captured();
        from = m.capturedEnd();
    }
    forceRtl(int(text.size()));
    return out;
}

} // namespace

QString pseudoText(Pseudo pseudo, const QString &text)
{
    // Without this an empty text would come back as "[ ]" or as a lone direction mark.
    if (text.isEmpty())
        return text;
    switch (pseudo) {
    case Pseudo::Accented:
        return expanded(text);
    case Pseudo::Mirrored:
        return mirrored(text);
    }
    return text;
}

QString PseudoTranslator::translate(const char *context, const char *sourceText, const char *, int) const
{
    // A null string tells Qt that this translator has no answer, so texts of other contexts are
    // left alone.
    if (qstrcmp(context, DeviceTextContext) != 0)
        return {};
    const QString source = QString::fromUtf8(sourceText);
    return pseudoText(m_pseudo, m_texts.value(source, source));
}

} // namespace studio
