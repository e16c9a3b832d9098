// Writes a key into a fuzzed preferences text: the value reads back and every other byte is kept.
#include "fuzz/fuzz_check.h"
#include "platform/inidocument.h"

#include <QList>

using namespace platform;

namespace {

// A name or value as the program could write it: no line breaks, no
// characters that the file's syntax gives a meaning, no blanks at its ends,
// and no byte-order mark, which reading UTF-8 drops from the start of a text.
QString writable(const QByteArray &raw, const QString &forbidden, const QString &fallback)
{
    QString s = QString::fromUtf8(raw);
    s.removeIf([&](QChar c) {
        return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar(0xFEFF) || forbidden.contains(c);
    });
    s = QString::fromUtf8(s.toUtf8().trimmed());   // the file trims ASCII blanks only
    return s.isEmpty() && !fallback.isEmpty() ? fallback : s;
}

// The lines of a text, each with its break, after a leading byte-order mark.
QList<QByteArray> linesOf(QByteArray text)
{
    QList<QByteArray> lines;
    for (qsizetype start = 0; start < text.size();) {
        const qsizetype nl = text.indexOf('\n', start);
        const qsizetype end = nl < 0 ? text.size() : nl + 1;
        lines << text.mid(start, end - start);
        start = end;
    }
    return lines;
}

QByteArray withoutBreak(const QByteArray &line)
{
    QByteArray text = line;
    if (text.endsWith('\n'))
        text.chop(text.endsWith("\r\n") ? 2 : 1);
    return text;
}

QByteArray breakOf(const QByteArray &line) { return line.mid(withoutBreak(line).size()); }

// The key of a "key=value" line as it is spelt there.
QByteArray keyOf(const QByteArray &line)
{
    const QByteArray text = withoutBreak(line).trimmed();
    return text.left(text.indexOf('=')).trimmed();
}

// out must be in with one of: the key's line given the new value (its own
// spelling of the key and its own break kept); or the key's line added, with
// at most a section header before it and a break after an unbroken last line.
void checkOnlyTheKeyChanged(const QByteArray &in, const QByteArray &out, const QString &section,
                            const QString &key, const QString &value)
{
    // A key that already held the value, written as the write would write
    // it, leaves the text as it was.
    if (out == in)
        return;
    static const QByteArray bom = "\xEF\xBB\xBF";
    FUZZ_CHECK(in.startsWith(bom) == out.startsWith(bom), "byte-order mark");
    const qsizetype skip = in.startsWith(bom) ? bom.size() : 0;
    const QList<QByteArray> before = linesOf(in.mid(skip));
    const QList<QByteArray> after = linesOf(out.mid(skip));
    const QByteArray header = '[' + section.toUtf8() + ']';
    const QByteArray tail = '=' + value.toUtf8();
    const QString shown = QString::fromUtf8(in) + "\n----\n" + QString::fromUtf8(out);

    qsizetype i = 0, j = 0;
    int replaced = 0, added = 0, headers = 0;
    while (j < after.size()) {
        const QByteArray &line = after[j];
        const bool keyLine = replaced + added == 0;
        if (i < before.size() && line == before[i]) {
            ++i, ++j;
        } else if (i == before.size() - 1 && !before[i].endsWith('\n') && line.startsWith(before[i])
                   && (line.mid(before[i].size()) == "\n" || line.mid(before[i].size()) == "\r\n")) {
            ++i, ++j;                                          // a break added to an unbroken last line
        } else if (keyLine && i < before.size() && before[i].contains('=')
                   && QString::fromUtf8(keyOf(before[i])).compare(key, Qt::CaseInsensitive) == 0
                   && withoutBreak(line) == keyOf(before[i]) + tail && breakOf(line) == breakOf(before[i])) {
            ++replaced, ++i, ++j;                              // the key's own line, new value
        } else if (keyLine && headers == 0 && withoutBreak(line) == header) {
            ++headers, ++j;
        } else if (keyLine && withoutBreak(line) == key.toUtf8() + tail && !breakOf(line).isEmpty()) {
            ++added, ++j;
        } else {
            FUZZ_CHECK(false, shown);
        }
    }
    FUZZ_CHECK(i == before.size(), shown);
    FUZZ_CHECK(replaced + added == 1, shown);
    FUZZ_CHECK(headers == 0 || added == 1, shown);
}

} // namespace

// Input: the section, the key and the value on the first three lines, the
// document after them.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const QString section = writable(input.line(), QStringLiteral("[]"), QStringLiteral("S"));
    const QString key = writable(input.line(), QStringLiteral("[]=;#"), QStringLiteral("K"));
    const QString value = writable(input.line(), QString(), QString());
    const QByteArray text = input.bytes;

    const QByteArray out = iniWithValue(text, section, key, value);
    FUZZ_CHECK(iniValue(out, section, key) == value, section + "/" + key + " = " + value);
    FUZZ_CHECK(out != text || iniValue(text, section, key) == value, "a change left out");
    FUZZ_CHECK(iniWithValue(out, section, key, value) == out, "a second write changed the text");
    checkOnlyTheKeyChanged(text, out, section, key, value);
    return 0;
}
