// The preferences file: sections and keys, every access going to the file itself.
#pragma once

#include "platform/datetime.h"
#include <QByteArray>
#include <QList>
#include <QString>
#include <stdexcept>

namespace platform {

class IniFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Keeps only the file name; every read opens the file and every write
// rewrites it at once: atomically, through a new file renamed over the old,
// or in place where the folder takes no new file. Section and key names match
// without regard to case. All other sections, keys, comments and lines stay
// as they are, byte for byte, a leading UTF-8 byte-order mark too. A missing key is
// added at the end of its section, a missing section at the end of the file.
class IniFile {
public:
    class Update;

    // With makeFolder the first write makes the file's folder where it is
    // missing; otherwise a missing folder is an error, as for any file.
    explicit IniFile(const QString &fileName, bool makeFolder = false);
    const QString &fileName() const { return m_fileName; }

    // Leading blanks, optional sign, decimal digits or hexadecimal after
    // "$" or "0x"; anything else, or a value outside the signed 32-bit range,
    // gives def.
    qint32 readInteger(const QString &section, const QString &key, qint32 def) const;
    // An integer other than 0 is true; text that is not an integer gives def.
    bool readBool(const QString &section, const QString &key, bool def) const;
    // The fraction of a day; text that does not read as a time gives def.
    TDateTime readTime(const QString &section, const QString &key, TDateTime def) const;

    // Each throws IniFileError, naming the file, when it cannot be written.
    void writeInteger(const QString &section, const QString &key, qint64 value);
    void writeBool(const QString &section, const QString &key, bool value);
    void writeTime(const QString &section, const QString &key, TDateTime value);

    // Raw access: the value text, trimmed; null when the key is missing.
    QString readString(const QString &section, const QString &key) const;
    void writeString(const QString &section, const QString &key, const QString &value);

private:
    QString m_fileName;
    bool m_makeFolder;
};

// Writes that reach the file together. The writes are noted as they come;
// commit() reads the file once, applies them in their order and rewrites the
// file once, so that a crash leaves either the old file or the new one, never
// a mix. The bytes are those that the same writes made one by one would give.
class IniFile::Update {
public:
    explicit Update(IniFile &file) : m_file(file) {}

    void writeInteger(const QString &section, const QString &key, qint64 value);
    void writeBool(const QString &section, const QString &key, bool value);
    void writeTime(const QString &section, const QString &key, TDateTime value);
    void writeString(const QString &section, const QString &key, const QString &value);

    // Throws IniFileError, naming the file, when it cannot be read or written;
    // the file then stays as it was.
    void commit();

private:
    struct Write {
        QString section, key, value;
    };
    IniFile &m_file;
    QList<Write> m_writes;
};

// Read a value's text by the rules of readInteger and readBool; false when
// it does not read.
bool parseInteger(const QString &text, qint32 &result);
bool parseBool(const QString &text, bool &result);

} // namespace platform
