// The regional long time: written under one of many regional settings and read back; fuzzed text read.
#include "fuzz/fuzz_check.h"
#include "platform/datetime.h"

#include <QLocale>
#include <cmath>
#include <iterator>

using namespace platform;

namespace {

// Regions with 12- and 24-hour forms, the AM/PM word before or after the
// hour, separators other than the colon, units in the format, other scripts.
const char *const kRegions[] = {
    "C", "en_US", "en_GB", "de_DE", "fr_CA", "fi_FI", "ko_KR",
    "zh_TW", "ja_JP", "ar_EG", "fa_IR", "hi_IN", "bg_BG", "da_DK",
};

} // namespace

// Input: a byte choosing the region, four bytes of a time of day, then text
// to read as a time.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const char *region = kRegions[input.byte() % std::size(kRegions)];
    QLocale::setDefault(QLocale(QString::fromLatin1(region)));
    quint32 raw = 0;
    for (int i = 0; i < 4; ++i)
        raw = raw << 8 | input.byte();
    const QString text = QString::fromUtf8(input.bytes);

    // Every second of the day, written in the region's form, reads back.
    const qint64 second = raw % 86400;
    const QString written = formatLongTime(second / 86400.0);
    TDateTime back = -1;
    FUZZ_CHECK(parseTime(written, back), QString::fromLatin1(region) + ": " + written);
    FUZZ_CHECK(std::llround(back * 86400.0) == second, QString::fromLatin1(region) + ": " + written);

    // Text that reads as a time is a fraction of a day, and writing that
    // time reads back as the same second.
    TDateTime time = -1;
    if (parseTime(text, time)) {
        const QString shown = QString::fromLatin1(region) + ": " + text;
        FUZZ_CHECK(time >= 0 && time < 1, shown);
        const QString rewritten = formatLongTime(time);
        FUZZ_CHECK(parseTime(rewritten, back), shown + " -> " + rewritten);
        FUZZ_CHECK(std::llround(back * 86400000.0) == std::llround(time * 86400000.0) / 1000 * 1000,
                   shown + " -> " + rewritten);
    }
    return 0;
}
