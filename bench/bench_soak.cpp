// Thirty virtual days of the clock, awake all the time: speed, rings and memory day by day.
#include "soak_days.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>
#include <ctime>
#include <malloc.h>

namespace {

// The speed figure follows this constant, but the row labels at the end spell out "Thirty" as text
// and would not change with it.
constexpr int kDays = 30;

// Returns -1 when the status file cannot be opened or has no VmRSS line.
qint64 residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // "VmRSS:" is six characters, so mid(6) leaves the padded figure and its unit: "VmRSS:   51200
    // kB" becomes "51200 kB" and yields 51200.
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}

// Counts the bytes malloc has handed out and not got back, so freed memory the allocator still
// holds raises the resident figure but not this one.
qint64 heapInUseKb() { return qint64(mallinfo2().uordblks) / 1024; }

// The processor time of this process: on a shared machine the wall clock
// counts others' work too.
double cpuSeconds()
{
    timespec ts = {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + ts.tv_nsec / 1e9;
}

} // namespace

int main(int argc, char *argv[])
{
    // Must come before the QApplication, which picks its platform plugin as it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale::c());
    FormFixture f(QDateTime(QDate(2026, 11, 30), QTime(0, 0)), kSoakPreferences);
    SoakDays days(f, false);
    qint64 ticks = 0;
    // Adds one for each event whose source is the form's tmMain timer, and nothing for others. The
    // lambda holds references to ticks and f, so it must be taken off before they go.
    platform::setEventObserver([&](QObject *source, int) { ticks += source == f.form->tmMain; });

    std::printf("%4s %10s %8s %10s %10s %8s\n", "day", "ticks", "rings", "RSS kB", "heap kB", "objects");
    QElapsedTimer wall;
    wall.start();
    // Read once the form is built, so that the start-up is not charged to the days.
    const double cpuAtStart = cpuSeconds();
    qint64 rssAfterFirst = 0, heapAfterFirst = 0;
    for (int d = 1; d <= kDays; ++d) {
        days.runDay();
        const qint64 rss = residentKb(), heap = heapInUseKb();
        // The first day is the baseline: what the program allocates on first use is not counted as
        // growth, which thus spans the other 29 days.
        if (d == 1) {
            rssAfterFirst = rss;
            heapAfterFirst = heap;
        }
        std::printf("%4d %10lld %8lld %10lld %10lld %8lld\n", d, ticks, qint64(days.rings.size()), rss, heap,
                    qint64(f.form->findChildren<QObject *>().size()));
    }
    const double seconds = wall.elapsed() / 1000.0;
    const double cpu = cpuSeconds() - cpuAtStart;
    platform::setEventObserver(nullptr);

    // Thirty days are 2,592,000 virtual seconds, so 10 s of processor time would print as 259200
    // times real time.
    std::printf("\n%d virtual days in %.1f s, %.1f s of processor time (%.0f times real time), "
                "%.1f us of processor time per tick\n",
                kDays, seconds, cpu, kDays * 86400.0 / cpu, cpu * 1e6 / double(ticks));
    std::printf("alarms rung: %lld (of them after a snooze: %lld), sleep timers run out: %d\n",
                qint64(days.rings.size()),
                qint64(std::count_if(days.rings.begin(), days.rings.end(), [](const auto &r) { return r.afterSnooze; })),
                days.sleepTimersEnded);
    const qint64 rssGrowth = residentKb() - rssAfterFirst, heapGrowth = heapInUseKb() - heapAfterFirst;
    std::printf("growth from day 1 to day %d: RSS %+lld kB, heap in use %+lld kB\n", kDays, rssGrowth, heapGrowth);

    // Rows of the benchmark table: figure, value, unit.
    std::printf("Thirty virtual days awake, processor time\t%.2f\ts\n", cpu);
    std::printf("Thirty virtual days, alarms rung\t%lld\trings\n", qint64(days.rings.size()));
    std::printf("Thirty virtual days, heap growth from day 1\t%lld\tkB\n", heapGrowth);
    return 0;
}
