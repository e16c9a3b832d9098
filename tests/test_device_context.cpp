// Two devices side by side in one process, each in its own context: own clock, file, events and counters.
#include "test_main.h"
#include "app/TfrmMain.h"
#include "platform/clock.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace test_device_context {

namespace {

// A device in a context of its own, on its own clock and preferences file,
// with the names of the elements whose events it handled.
struct Device {
    QTemporaryDir dir;
    platform::FakeClock clock;
    DeviceContext context;
    QStringList events;
    QStringList errors;
    std::unique_ptr<TfrmMain> form;

    explicit Device(const QDateTime &start, const QByteArray &ini) : clock(start)
    {
        if (QFile file(dir.path() + "/harlonpell.Ini"); file.open(QIODevice::WriteOnly))
            file.write(ini);
        context.clock = &clock;
        context.programFileName = dir.path() + "/harlonpell";
        context.observer = [this](QObject *source, int) { events << source->objectName(); };
        context.reporter = [this](const QString &message) { errors << message; };
        form = std::make_unique<TfrmMain>(context);
    }

    QByteArray ini() const
    {
        QFile file(dir.path() + "/harlonpell.Ini");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

const QDateTime kStart(QDate(2026, 12, 16), QTime(23, 0));

} // namespace

class TestDeviceContext : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void twoDevicesKeepTheirOwnClocksFilesEventsAndCounters()
    {
        Device a(kStart, "[Preferences]\r\nSleepTime=3\r\n");
        Device b(kStart.addSecs(3600), "[Preferences]\r\nSleepTime=7\r\n");
        QCOMPARE(a.form->SleepTime, 3);
        QCOMPARE(b.form->SleepTime, 7);

        a.form->btnENTER->click();
        QCOMPARE(a.form->State, tsClockRadioSleeptimer);
        QCOMPARE(b.form->State, tsClock);
        a.clock.advance(3000);
        QCOMPARE(a.events, QStringList({"btnENTER", "tmMain", "tmMain", "tmMain"}));
        QVERIFY2(b.events.isEmpty(), qPrintable(b.events.join(' ')));
        QCOMPARE(a.form->lblSecond->caption(), QString(":03"));
        QCOMPARE(b.form->lblSecond->caption(), QString(":00"));
        QCOMPARE(int(a.form->SleepTickCount), 3);

        // The other device's sleep timer counts from a fresh start, not from three.
        b.form->btnENTER->click();
        b.clock.advance(4000);
        QCOMPARE(b.form->lblTimeLeft->caption(), QString("Time left: 7'"));
        b.clock.advance(1000);
        QCOMPARE(b.form->lblTimeLeft->caption(), QString("Time left: 6'"));
        QCOMPARE(int(a.form->SleepTickCount), 3);
        QCOMPARE(a.events.size(), 4);

        // POWER saves each device's values into its own file.
        a.form->btnPOWER->click();
        QVERIFY(a.ini().contains("SleepTime=3"));
        QVERIFY(!b.ini().contains("Volume="));
        b.form->btnPOWER->click();
        QVERIFY(b.ini().contains("SleepTime=6"));     // a minute of the sleep timer gone
        QVERIFY(a.errors.isEmpty());
        QVERIFY(b.errors.isEmpty());
    }
};

HP_TEST_MAIN(TestDeviceContext)

} // namespace test_device_context

#include "test_device_context.moc"
