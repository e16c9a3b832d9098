// The real main window in its own event loop, on the fake clock: key press to repaint, and one clock tick.
//
// Each key is a click on its zone of the photograph, delivered as the window
// system's press and release would be; it counts as done when the window's
// repaint that follows has been drawn and handed to the display. The clock
// stands still unless advanced, so no tick disturbs a key and a tick is one
// advance of exactly one second.
// Prints rows of the benchmark table: figure, value, unit, separated by tabs.
#include "app/TfrmMain.h"
#include "bench/median.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/errors.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <algorithm>
#include <ctime>
#include <cstdio>
#include <vector>

namespace {

// Times the window's repaints and adds up the area each one paints.
class BenchApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Paint && receiver->isWidgetType())
            for (const QRect &r : static_cast<QPaintEvent *>(event)->region())
                paintedPixels += qint64(r.width()) * r.height();
        const bool result = QApplication::notify(receiver, event);
        if (type == QEvent::UpdateRequest)
            repainted = true;
        return result;
    }

    // Runs the event loop until a repaint has been drawn, or 1 s has passed.
    void waitForRepaint()
    {
        QElapsedTimer limit;
        limit.start();
        while (!repainted && limit.elapsed() < 1000)
            processEvents(QEventLoop::WaitForMoreEvents, 10);
    }

    bool repainted = false;
    qint64 paintedPixels = 0;
};

void click(QWidget *zone)
{
    const QPointF local(zone->width() / 2.0, zone->height() / 2.0);
    const QPointF global = zone->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(zone, &press);
    QCoreApplication::sendEvent(zone, &release);
}

// Processor time of the calling thread: what the window's own work costs,
// whatever else the machine is doing.
double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[std::min(v.size() - 1, size_t(p * v.size()))];
}

// A row of the table; a bound, where given, is the goal the value must stay under.
void row(const char *figure, double value, const char *unit, double bound = 0)
{
    std::printf("%s\t%.3f\t%s\t", figure, value, unit);
    if (bound > 0)
        std::printf("%g", bound);
    std::printf("\n");
}

} // namespace

int main(int argc, char *argv[])
{
    BenchApplication app(argc, argv);
    QTemporaryDir folder;                  // no preferences file: the window starts with its defaults
    platform::setProgramFileName(folder.path() + "/harlonpell");
    platform::setErrorReporter([](const QString &m) { std::fprintf(stderr, "%s\n", qPrintable(m)); });
    platform::FakeClock clock(QDateTime(QDate(2026, 12, 16), QTime(9, 41, 7)));
    platform::setClock(&clock);

    DeviceContext context;
    TfrmMain form(context);
    form.show();
    app.waitForRepaint();

    // A round through the screens without the volume keys, whose flash waits
    // 500 ms by design: radio and presets, the weather pages with the
    // satellite picture, the settings menu with the day list and the
    // brightness, and back to the clock.
    const QString round = "RRLELETTURDLDDRUDLU";
    std::vector<double> keyMs, keyCpuMs, firstRoundMs;
    QElapsedTimer timer;
    for (int pass = 0; pass < 20; ++pass) {
        for (QChar key : round) {
            QWidget *zone = nullptr;
            switch (key.toLatin1()) {
            case 'U': zone = form.imgUP; break;
            case 'D': zone = form.imgDOWN; break;
            case 'L': zone = form.imgLEFT; break;
            case 'R': zone = form.imgRIGHT; break;
            case 'E': zone = form.imgENTER; break;
            case 'T': zone = form.imgRETURN; break;
            }
            app.repainted = false;
            app.paintedPixels = 0;
            timer.start();
            const double cpuBefore = threadCpuMs();
            click(zone);
            app.waitForRepaint();
            const double ms = timer.nsecsElapsed() / 1e6;
            (pass == 0 ? firstRoundMs : keyMs).push_back(ms);
            if (pass > 0)
                keyCpuMs.push_back(threadCpuMs() - cpuBefore);
        }
    }
    if (form.State != tsClock)
        std::fprintf(stderr, "the round of keys did not end on the clock\n");

    std::vector<double> tickMs;
    std::vector<double> tickPixels;
    for (int i = 0; i < 120; ++i) {
        app.repainted = false;
        app.paintedPixels = 0;
        timer.start();
        clock.advance(1000);
        app.waitForRepaint();
        tickMs.push_back(timer.nsecsElapsed() / 1e6);
        tickPixels.push_back(double(app.paintedPixels));
    }

    row("Key press to repaint, median", median(keyMs), "ms", 2);
    row("Key press to repaint, 95th percentile", percentile(keyMs, 0.95), "ms", 2);
    row("Processor time of a key press with its repaint, 95th percentile", percentile(keyCpuMs, 0.95), "ms", 2);
    const double slowestFirst = *std::max_element(firstRoundMs.begin(), firstRoundMs.end());
    row("Key press to repaint, slowest of the first round", slowestFirst, "ms");
    row("Clock tick with its repaint, median", median(tickMs), "ms");
    row("Pixels repainted by a clock tick, median", median(tickPixels), "px");
    row("Pixels of the seconds label, for comparison", form.lblSecond->width() * form.lblSecond->height(), "px");
    return 0;
}
