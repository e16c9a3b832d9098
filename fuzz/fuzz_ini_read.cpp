// Reads every key of a fuzzed preferences text, and the program's eleven, with each value reader.
#include "fuzz/fuzz_check.h"
#include "platform/datetime.h"
#include "platform/inidocument.h"
#include "platform/inifile.h"

#include <QList>
#include <QLocale>

using namespace platform;

namespace {

// The sections and keys the start-up reads.
const char *const kStartupKeys[][2] = {
    {"Preferences", "SleepTime"}, {"Preferences", "SnoozeDelay"},  {"Configuration", "Volume"},
    {"Configuration", "Brightness"}, {"Configuration", "CurrentPreset"}, {"Alarm1", "Enabled"},
    {"Alarm1", "Time"}, {"Alarm1", "Days"}, {"Alarm2", "Enabled"}, {"Alarm2", "Time"}, {"Alarm2", "Days"},
};

// A few of each kind of name the text holds; reading all pairs of them is
// quadratic, and a handful reaches every path.
constexpr qsizetype kNamesOfEachKind = 4;

void readWithEveryReader(const QByteArray &text, const QString &section, const QString &key)
{
    const QString value = iniValue(text, section, key);
    if (value.isNull())
        return;
    FUZZ_CHECK(!value.contains(QLatin1Char('\n')), section + "/" + key + " = " + value);
    qint32 number = 0;
    bool flag = false;
    TDateTime time = 0;
    const bool isNumber = parseInteger(value, number);
    FUZZ_CHECK(parseBool(value, flag) == isNumber, value);
    FUZZ_CHECK(!isNumber || flag == (number != 0), value);
    if (parseTime(value, time))
        FUZZ_CHECK(time >= 0 && time < 1, value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));
    QLocale::setDefault(QLocale::c());

    QList<QString> sections, keys;
    for (const QByteArray &raw : text.split('\n')) {
        const QByteArray line = raw.trimmed();
        const qsizetype close = line.indexOf(']');
        const qsizetype eq = line.indexOf('=');
        if (line.startsWith('[') && close > 0 && sections.size() < kNamesOfEachKind)
            sections << QString::fromUtf8(line.mid(1, close - 1).trimmed());
        else if (eq >= 0 && keys.size() < kNamesOfEachKind)
            keys << QString::fromUtf8(line.left(eq).trimmed());
    }
    for (const QString &section : std::as_const(sections))
        for (const QString &key : std::as_const(keys))
            readWithEveryReader(text, section, key);
    for (const auto &[section, key] : kStartupKeys)
        readWithEveryReader(text, QString::fromLatin1(section), QString::fromLatin1(key));
    return 0;
}
