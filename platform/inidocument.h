// The text of a preferences file in memory: finding a key and editing one.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <utility>

namespace platform {

// The value of key in the first section of that name, trimmed; null when
// the key is missing. Section and key names match without regard to case.
QString iniValue(const QByteArray &text, const QString &section, const QString &key);

// The section and key names of every key line under a named section, in
// the order of the text, as they are spelled there.
QList<std::pair<QString, QString>> iniKeys(const QByteArray &text);

// text with key set to value. An existing key keeps its line, its own
// spelling and everything around it; a missing key is added at the end of
// the first section of that name, a missing section at the end of the text.
// Every other byte stays as it was, a leading UTF-8 byte-order mark and the
// text's own line breaks too.
QByteArray iniWithValue(const QByteArray &text, const QString &section, const QString &key,
                        const QString &value);

} // namespace platform
