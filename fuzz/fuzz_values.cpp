// The integer, boolean and time readers of the preferences file against what their rules say.
#include "fuzz/fuzz_check.h"
#include "platform/datetime.h"
#include "platform/inifile.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

using namespace platform;

namespace {

// The integer rules written a second way: blanks around, an optional sign,
// decimal digits or hexadecimal after "$" or "0x", the signed 32-bit range.
bool integerByTheRules(const QString &text, qint64 &value)
{
    static const QRegularExpression form(QStringLiteral("^([+-]?)(?:([$]|0[xX])([0-9A-Fa-f]+)|([0-9]+))$"));
    const QRegularExpressionMatch m = form.match(text.trimmed());
    if (!m.hasMatch())
        return false;
    const bool hex = !m.captured(2).isEmpty();
    QString digits = hex ? m.captured(3) : m.captured(4);
    digits.remove(QRegularExpression(QStringLiteral("^0+(?=.)")));
    if (digits.size() > 12)                // far past the range in either base
        return false;
    bool ok = false;
    value = digits.toLongLong(&ok, hex ? 16 : 10);
    if (m.captured(1) == QLatin1String("-"))
        value = -value;
    return ok && value >= -2147483648LL && value <= 2147483647LL;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    QLocale::setDefault(QLocale::c());

    qint32 number = 12345;
    qint64 expected = 0;
    const bool isNumber = parseInteger(text, number);
    FUZZ_CHECK(isNumber == integerByTheRules(text, expected), text);
    FUZZ_CHECK(!isNumber || number == expected, text);

    bool flag = false;
    FUZZ_CHECK(parseBool(text, flag) == isNumber, text);
    FUZZ_CHECK(!isNumber || flag == (number != 0), text);

    // A time read is a fraction of a day, and writing it gives text that
    // reads back as the same second.
    TDateTime time = -1;
    if (parseTime(text, time)) {
        FUZZ_CHECK(time >= 0 && time < 1, text);
        TDateTime again = -1;
        const QString written = formatLongTime(time);
        FUZZ_CHECK(parseTime(written, again), text + " -> " + written);
        const qint64 ms = std::llround(time * 86400000.0);
        FUZZ_CHECK(std::llround(again * 86400000.0) == ms / 1000 * 1000, text + " -> " + written);
    }
    return 0;
}
