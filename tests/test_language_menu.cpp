// The Language menu of the studio window, as a designer uses it: a translation's locale chosen shows
// the live device's texts and dates in it where it stood, the storyboard follows, a translator's save
// on disk reaches the device, a file that no longer reads keeps the last translation; a
// pseudo-locale and the user's own locale; a session saved as a scenario names the locale.
#include "test_main.h"
#include "studio_fixture.h"
#include "studio_command.h"
#include "studio/explore/state_map.h"
#include "studio/session/design_storyboard.h"
#include "studio/ui/design_editing.h"
#include "app/TfrmMain.h"

#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

namespace test_language_menu {

namespace {

QByteArray tsFile(const QString &brightness)
{
    return QString("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"de\">\n"
                   "<context><name>Device</name>\n<message><source>Brightness</source><translation>%1</translation>"
                   "</message>\n</context>\n</TS>\n")
        .arg(brightness)
        .toUtf8();
}

// The Language menu's entry for `locale`, as the menu shows it when opened.
QAction *entry(QMainWindow &window, const QString &locale)
{
    for (QMenu *menu : window.menuBar()->findChildren<QMenu *>())
        if (menu->title() == "&Language") {
            emit menu->aboutToShow();
            for (QAction *a : menu->actions())
                if (a->isCheckable() && a->data().toString() == locale)
                    return a;
        }
    return nullptr;
}

QString storyboardText(studio::DesignStoryboard &storyboard, const QString &screen, const QString &element)
{
    storyboard.makeNow();
    for (const studio::ShownElement &e : storyboard.map().elements.value(*studio::pairFromName(screen)))
        if (e.name == element)
            return e.caption;
    return {};
}

} // namespace

class TestLanguageMenu : public QObject {
    Q_OBJECT
private slots:
    void theDeviceSpeaksTheLanguageChosen()
    {
        QTemporaryDir translations;
        writeFile(translations.filePath("device_de.ts"), tsFile("Helligkeit"));
        StudioFixture f(at(2026, 12, 18, 7, 29), "UTC", QByteArray(), QString(), true);
        f.translations = translations.path();
        f.open(at(2026, 12, 18, 7, 29), "UTC");
        const auto caption = [&](const char *name) {
            return f.window->findChild<platform::Label *>(name)->caption();
        };
        f.type({Qt::Key_Down});
        const QString pair = f.pair();
        QCOMPARE(caption("lblBrightness"), QString("Brightness"));

        QAction *german = entry(*f.window, "de");
        QVERIFY(german);
        german->trigger();
        QCOMPARE(caption("lblBrightness"), QString("Helligkeit"));
        QVERIFY2(caption("lblDate").startsWith("Freitag"), qPrintable(caption("lblDate")));
        QCOMPARE(f.pair(), pair);
        QVERIFY(entry(*f.window, "de")->isChecked());
        QCOMPARE(storyboardText(f.window->design().storyboard(), "tsDisplay-tdBrightness", "lblBrightness"),
                 QString("Helligkeit"));
        QVERIFY(f.window->saveScenario(f.dir.filePath("session.yaml")).isEmpty());
        QVERIFY(fileContents(f.dir.filePath("session.yaml")).contains("\nlocale: de\n"));

        // The translator saves; then saves a file that does not read: the last good wording stays.
        writeFile(translations.filePath("device_de.ts"), tsFile("Leuchtkraft"));
        QTRY_COMPARE(caption("lblBrightness"), QString("Leuchtkraft"));
        writeFile(translations.filePath("device_de.ts"), "<TS><context>");
        QTRY_VERIFY(f.window->statusBar()->currentMessage().contains("the translations read before stay"));
        QCOMPARE(caption("lblBrightness"), QString("Leuchtkraft"));

        entry(*f.window, "en_XA")->trigger();
        QVERIFY2(caption("lblBrightness").startsWith(QString::fromUtf8("[Bŕíĝĥťñéšš")), qPrintable(caption("lblBrightness")));
        QVERIFY2(caption("lblDate").startsWith("Friday"), qPrintable(caption("lblDate")));
        QCOMPARE(storyboardText(f.window->design().storyboard(), "tsDisplay-tdBrightness", "lblBrightness"),
                 caption("lblBrightness"));
        entry(*f.window, "")->trigger();
        QCOMPARE(caption("lblBrightness"), QString("Brightness"));
        QCOMPARE(f.pair(), pair);
    }
};

HP_TEST_MAIN(TestLanguageMenu)

} // namespace test_language_menu

#include "test_language_menu.moc"
