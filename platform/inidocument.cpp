// Preferences text as a list of lines: found by section and key, edited in place.
#include "platform/inidocument.h"

#include <QList>

namespace platform {

namespace {

// One line of the file: its text and the break that ends it ("" for a last
// line without one), so that untouched lines are written back as they were.
struct Line {
    QByteArray text;
    QByteArray end;
};

struct Document {
    QByteArray bom;             // a UTF-8 byte-order mark that editors put first, kept as it was
    QList<Line> lines;
    QByteArray eol = "\n";     // the file's own style, for the lines we add
};

Document parse(QByteArray data)
{
    Document doc;
    static const QByteArray utf8Bom = "\xEF\xBB\xBF";
    if (data.startsWith(utf8Bom)) {
        doc.bom = utf8Bom;
        data.remove(0, utf8Bom.size());
    }
    const qsizetype firstBreak = data.indexOf('\n');
    if (firstBreak > 0 && data.at(firstBreak - 1) == '\r')
        doc.eol = "\r\n";
    for (qsizetype start = 0; start < data.size();) {
        const qsizetype nl = data.indexOf('\n', start);
        if (nl < 0) {
            doc.lines.append({data.mid(start), {}});
            break;
        }
        const qsizetype textEnd = nl > start && data.at(nl - 1) == '\r' ? nl - 1 : nl;
        doc.lines.append({data.mid(start, textEnd - start), data.mid(textEnd, nl + 1 - textEnd)});
        start = nl + 1;
    }
    return doc;
}

QByteArray serialize(const Document &doc)
{
    QByteArray data = doc.bom;
    for (const Line &line : doc.lines)
        data += line.text + line.end;
    return data;
}

bool sameName(const QByteArray &inFile, const QString &name)
{
    return QString::fromUtf8(inFile).compare(name, Qt::CaseInsensitive) == 0;
}

// True for a "[Section]" line, with the name between the brackets trimmed.
bool sectionLine(const QByteArray &text, QByteArray &name)
{
    const QByteArray t = text.trimmed();
    const qsizetype close = t.indexOf(']');
    if (!t.startsWith('[') || close < 0)
        return false;
    name = t.mid(1, close - 1).trimmed();
    return true;
}

// Splits a "key=value" line, both trimmed; false for comments and lines
// without '='.
bool keyValue(const QByteArray &text, QByteArray &key, QByteArray &value)
{
    const QByteArray t = text.trimmed();
    const qsizetype eq = t.indexOf('=');
    if (eq < 0 || t.startsWith(';') || t.startsWith('#'))
        return false;
    key = t.left(eq).trimmed();
    value = t.mid(eq + 1).trimmed();
    return true;
}

// Where a key stands in the file: the index of its line, or -1; and the
// line after which it would be added to the first section of that name
// (-1 when the section is missing).
struct Place {
    qsizetype keyLine = -1;
    qsizetype insertAfter = -1;
    QByteArray key;
    QByteArray value;
};

Place locate(const Document &doc, const QString &section, const QString &key)
{
    Place place;
    bool inSection = false;
    bool firstSection = false;
    for (qsizetype i = 0; i < doc.lines.size(); ++i) {
        const QByteArray &text = doc.lines[i].text;
        QByteArray name;
        if (sectionLine(text, name)) {
            inSection = sameName(name, section);
            firstSection = inSection && place.insertAfter < 0;
            if (firstSection)
                place.insertAfter = i;
            continue;
        }
        if (!inSection)
            continue;
        if (firstSection && !text.trimmed().isEmpty())
            place.insertAfter = i;
        QByteArray k, v;
        if (keyValue(text, k, v) && sameName(k, key)) {
            place.keyLine = i;
            place.key = k;
            place.value = v;
            return place;
        }
    }
    return place;
}

} // namespace

QString iniValue(const QByteArray &text, const QString &section, const QString &key)
{
    const Place place = locate(parse(text), section, key);
    if (place.keyLine < 0)
        return {};
    const QString value = QString::fromUtf8(place.value);
    return value.isNull() ? QStringLiteral("") : value;
}

QList<std::pair<QString, QString>> iniKeys(const QByteArray &text)
{
    QList<std::pair<QString, QString>> keys;
    QString section;
    for (const Line &line : parse(text).lines) {
        QByteArray name, key, value;
        if (sectionLine(line.text, name))
            section = QString::fromUtf8(name);
        else if (!section.isEmpty() && keyValue(line.text, key, value) && !key.isEmpty())
            keys.append({section, QString::fromUtf8(key)});
    }
    return keys;
}

QByteArray iniWithValue(const QByteArray &text, const QString &section, const QString &key,
                        const QString &value)
{
    Document doc = parse(text);
    const Place place = locate(doc, section, key);
    const QByteArray entry = value.toUtf8();
    if (place.keyLine >= 0) {
        doc.lines[place.keyLine].text = place.key + '=' + entry;
        return serialize(doc);
    }
    const Line added{key.toUtf8() + '=' + entry, doc.eol};
    qsizetype at = place.insertAfter;
    if (at < 0) {
        if (!doc.lines.isEmpty() && doc.lines.last().end.isEmpty())
            doc.lines.last().end = doc.eol;
        at = doc.lines.size();
        doc.lines.append({'[' + section.toUtf8() + ']', doc.eol});
    }
    // The line we follow may be the last one, written without a break.
    if (doc.lines[at].end.isEmpty())
        doc.lines[at].end = doc.eol;
    doc.lines.insert(at + 1, added);
    return serialize(doc);
}

} // namespace platform
