// The preferences file: read and rewritten line by line on every access.
#include "platform/inifile.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>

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

// A missing or unreadable file reads as an empty one.
Document load(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parse(file.readAll());
}

[[noreturn]] void fail(const QString &fileName, const QString &reason)
{
    const QString message = QStringLiteral("Cannot write the preferences file \"%1\": %2")
                                .arg(QFileInfo(fileName).absoluteFilePath(), reason);
    throw IniFileError(message.toStdString());
}

} // namespace

IniFile::IniFile(const QString &fileName) : m_fileName(fileName) {}

QString IniFile::readString(const QString &section, const QString &key) const
{
    const Place place = locate(load(m_fileName), section, key);
    if (place.keyLine < 0)
        return {};
    const QString value = QString::fromUtf8(place.value);
    return value.isNull() ? QStringLiteral("") : value;
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    QFile existing(m_fileName);
    if (existing.exists() && !existing.open(QIODevice::ReadOnly))
        fail(m_fileName, existing.errorString());
    Document doc = parse(existing.isOpen() ? existing.readAll() : QByteArray());
    existing.close();

    const Place place = locate(doc, section, key);
    const QByteArray entry = value.toUtf8();
    if (place.keyLine >= 0) {
        doc.lines[place.keyLine].text = place.key + '=' + entry;
    } else {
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
    }

    // Unbuffered, so that a short write on a full disk shows here instead of
    // being lost in a flush that commit() reports as a success; writing the
    // rest then fails with the system's reason. A folder that takes no new
    // file leaves a writable file to be written in place.
    QSaveFile file(m_fileName);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail(m_fileName, file.errorString());
    const QByteArray data = serialize(doc);
    for (qint64 done = 0; done < data.size();) {
        const qint64 n = file.write(data.constData() + done, data.size() - done);
        if (n <= 0)
            fail(m_fileName, file.errorString());
        done += n;
    }
    if (!file.commit())
        fail(m_fileName, file.errorString());
}

qint32 IniFile::readInteger(const QString &section, const QString &key, qint32 def) const
{
    qint32 value = 0;
    return parseInteger(readString(section, key), value) ? value : def;
}

bool IniFile::readBool(const QString &section, const QString &key, bool def) const
{
    return readInteger(section, key, def ? 1 : 0) != 0;
}

TDateTime IniFile::readTime(const QString &section, const QString &key, TDateTime def) const
{
    TDateTime value = 0;
    return parseTime(readString(section, key), value) ? value : def;
}

void IniFile::writeInteger(const QString &section, const QString &key, qint64 value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString &section, const QString &key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::writeTime(const QString &section, const QString &key, TDateTime value)
{
    writeString(section, key, formatLongTime(value));
}

bool parseInteger(const QString &text, qint32 &result)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    const bool negative = t.startsWith(QLatin1Char('-'));
    if (negative || t.startsWith(QLatin1Char('+')))
        ++i;
    int base = 10;
    if (t.mid(i, 1) == QLatin1String("$")) {
        base = 16;
        i += 1;
    } else if (t.mid(i, 2).compare(QLatin1String("0x"), Qt::CaseInsensitive) == 0) {
        base = 16;
        i += 2;
    }
    if (i == t.size())
        return false;
    // The magnitude may reach 2^31 for a negative number only.
    const qint64 limit = negative ? qint64(1) << 31 : (qint64(1) << 31) - 1;
    qint64 magnitude = 0;
    for (; i < t.size(); ++i) {
        const char16_t c = t.at(i).unicode();
        int digit = -1;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (base == 16 && c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (base == 16 && c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        if (digit < 0)
            return false;
        magnitude = magnitude * base + digit;
        if (magnitude > limit)
            return false;
    }
    result = qint32(negative ? -magnitude : magnitude);
    return true;
}

} // namespace platform
