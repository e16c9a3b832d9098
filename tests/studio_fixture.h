// The studio window on a virtual clock for tests: tickers stepped by hand, its
// settings and workspace in a fresh folder, keys typed as a designer would.
#pragma once

#include "studio/session/live_device.h"
#include "studio/ui/studio_window.h"
#include "studio/session/ticker.h"

#include <QAbstractButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

inline QDateTime at(int y, int mo, int d, int h, int mi, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
}

// Clicks the button of that name among parent's children.
inline void click(QWidget *parent, const char *name)
{
    auto *button = parent->findChild<QAbstractButton *>(name);
    QVERIFY2(button, name);
    button->click();
}

// A ticker that ticks only when a test steps it.
class ManualTicker : public studio::Ticker {
public:
    void start(int intervalMs) override
    {
        m_interval = intervalMs;
        m_running = true;
    }
    void stop() override { m_running = false; }
    bool running() const override { return m_running; }

    // Real time passing: one tick per interval, as the real ticker would.
    void pass(qint64 ms)
    {
        for (qint64 done = 0; done < ms && m_running && onTick; done += m_interval)
            onTick(std::min<qint64>(m_interval, ms - done));
    }

private:
    bool m_running = false;
    int m_interval = 10;
};

struct StudioFixture {
    QTemporaryDir dir;
    std::vector<ManualTicker *> tickers;     // the pace, the key repeat, then the design file's second read
    std::unique_ptr<studio::StudioWindow> window;

    // A workspace holding `ini` (none when null), the clock at `start` in `zone`; the
    // map drawn from `storyboard`, or explored by the window itself when `explore`.
    StudioFixture(const QDateTime &start, const QByteArray &zone, const QByteArray &ini = QByteArray(),
                  const QString &storyboard = QString(), bool explore = false)
        : explore(explore)
    {
        if (!ini.isNull()) {
            QDir().mkpath(workspace());
            QFile f(workspace() + "/harlonpell.Ini");
            f.open(QIODevice::WriteOnly);
            f.write(ini);
        }
        open(start, zone, storyboard);
    }

    void open(const QDateTime &start, const QByteArray &zone, const QString &storyboard = QString())
    {
        window.reset();
        tickers.clear();
        studio::StudioOptions options;
        options.workspace = workspace();
        options.settingsFile = dir.path() + "/studio.conf";
        options.storyboard = storyboard;
        options.makeStoryboard = explore;
        options.designFile = designFile;
        options.translations = translations;
        options.start = start;
        options.zone = zone;
        options.makeTicker = [this] {
            auto ticker = std::make_unique<ManualTicker>();
            tickers.push_back(ticker.get());
            return ticker;
        };
        window = std::make_unique<studio::StudioWindow>(options);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    bool explore = false;
    QString designFile;                      // set before open(): the window opens with it
    QString translations;                    // and with this folder of translations
    QString workspace() const { return dir.path() + "/workspace"; }
    QString iniPath() const { return workspace() + "/harlonpell.Ini"; }
    ManualTicker &pace() { return *tickers.at(0); }
    ManualTicker &repeat() { return *tickers.at(1); }
    ManualTicker &settle() { return *tickers.at(2); }
    studio::LiveDevice &device() { return window->device(); }
    QString pair() { return device().on() ? studio::pairName(device().pair()) : QString("off"); }

    // Keys typed into the window, each pressed and released.
    void type(const QList<Qt::Key> &keys)
    {
        for (Qt::Key k : keys)
            QTest::keyClick(window.get(), k);
    }

    QByteArray iniText() const
    {
        QFile f(iniPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};
