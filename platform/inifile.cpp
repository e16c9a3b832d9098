// The preferences file: every read opens it, every update rewrites it whole.
#include "platform/inifile.h"
#include "platform/inidocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <utility>

namespace platform {

namespace {

[[noreturn]] void fail(const QString &fileName, const QString &reason)
{
    const QString message = QStringLiteral("Cannot write the preferences file \"%1\": %2")
                                .arg(QFileInfo(fileName).absoluteFilePath(), reason);
    throw IniFileError(message.toStdString());
}

// A missing or unreadable file reads as an empty one.
QByteArray contents(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

IniFile::IniFile(const QString &fileName, bool makeFolder) : m_fileName(fileName), m_makeFolder(makeFolder) {}

QString IniFile::readString(const QString &section, const QString &key) const
{
    return iniValue(contents(m_fileName), section, key);
}

qint32 IniFile::readInteger(const QString &section, const QString &key, qint32 def) const
{
    qint32 value = 0;
    return parseInteger(readString(section, key), value) ? value : def;
}

bool IniFile::readBool(const QString &section, const QString &key, bool def) const
{
    bool value = false;
    return parseBool(readString(section, key), value) ? value : def;
}

TDateTime IniFile::readTime(const QString &section, const QString &key, TDateTime def) const
{
    TDateTime value = 0;
    return parseTime(readString(section, key), value) ? value : def;
}

// A single write is an update of one value.
void IniFile::writeInteger(const QString &section, const QString &key, qint64 value)
{
    Update update(*this);
    update.writeInteger(section, key, value);
    update.commit();
}

void IniFile::writeBool(const QString &section, const QString &key, bool value)
{
    Update update(*this);
    update.writeBool(section, key, value);
    update.commit();
}

void IniFile::writeTime(const QString &section, const QString &key, TDateTime value)
{
    Update update(*this);
    update.writeTime(section, key, value);
    update.commit();
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    Update update(*this);
    update.writeString(section, key, value);
    update.commit();
}

void IniFile::Update::writeInteger(const QString &section, const QString &key, qint64 value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::Update::writeBool(const QString &section, const QString &key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::Update::writeTime(const QString &section, const QString &key, TDateTime value)
{
    writeString(section, key, formatLongTime(value));
}

void IniFile::Update::writeString(const QString &section, const QString &key, const QString &value)
{
    m_writes.append({section, key, value});
}

void IniFile::Update::commit()
{
    const QString &name = m_file.fileName();
    QFile existing(name);
    if (existing.exists() && !existing.open(QIODevice::ReadOnly))
        fail(name, existing.errorString());
    QByteArray data = existing.isOpen() ? existing.readAll() : QByteArray();
    existing.close();
    // Each edit works on the text the one before it left, exactly as
    // separate writes to the file would.
    for (const Write &w : std::as_const(m_writes))
        data = iniWithValue(data, w.section, w.key, w.value);

    // Unbuffered, so that a short write on a full disk shows here instead of
    // being lost in a flush that commit() reports as a success; writing the
    // rest then fails with the system's reason. A folder that takes no new
    // file leaves a writable file to be written in place, all of it in one
    // write.
    const QString folder = QFileInfo(name).absolutePath();
    if (m_file.m_makeFolder && !QDir().mkpath(folder))
        fail(name, QString("cannot make the folder %1").arg(folder));
    QSaveFile file(name);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail(name, file.errorString());
    for (qint64 done = 0; done < data.size();) {
        const qint64 n = file.write(data.constData() + done, data.size() - done);
        if (n <= 0)
            fail(name, file.errorString());
        done += n;
    }
    if (!file.commit())
        fail(name, file.errorString());
    m_writes.clear();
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

bool parseBool(const QString &text, bool &result)
{
    qint32 value = 0;
    if (!parseInteger(text, value))
        return false;
    result = value != 0;
    return true;
}

} // namespace platform
