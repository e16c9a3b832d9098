// Designs in the studio window: an edit reaches the live device and the storyboard, undo and redo,
// save and reopen, pick mode's selection and nudges, a file changed on disk, and the review dock.
#include "test_main.h"
#include "studio_fixture.h"

#include "platform/label.h"
#include "studio/design/design_yaml.h"
#include "studio/session/design_document.h"
#include "studio/session/design_storyboard.h"
#include "studio/ui/design_editing.h"
#include "studio/ui/device_area.h"
#include "studio/ui/pick_overlay.h"
#include "studio/ui/property_panel.h"
#include "studio/ui/review_panel.h"
#include "studio/ui/storyboard_panel.h"
#include "studio/explore/storyboard.h"
#include "studio/session/storyboard_review.h"

#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QListWidget>
#include <QSaveFile>
#include <QSpinBox>
#include <QTreeWidget>

namespace test_design_editing {

using namespace studio;

namespace {

// In order of their names.
const QStringList ClockScreens = {
    "tsClock-tdClock", "tsClockRadio-tdClockRadio", "tsClockRadioAlarm-tdClock", "tsClockRadioAlarm-tdClockRadio",
    "tsClockRadioSleeptimer-tdClockRadio",
};

void writeFile(const QString &path, const QByteArray &text)
{
    QSaveFile file(path);                    // as editors save: a new file renamed into place
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    QVERIFY(file.commit());
}

// A design file in the fixture's folder, and the window opened with it.
struct DesignFixture : StudioFixture {
    explicit DesignFixture(const QByteArray &yaml) : StudioFixture(at(2026, 1, 5, 7, 29), "UTC")
    {
        designFile = dir.path() + "/design.yaml";
        writeFile(designFile, yaml);
        open(at(2026, 1, 5, 7, 29), "UTC");
    }
    DesignEditing &editing() { return window->design(); }
    DesignDocument &document() { return editing().document(); }
    platform::Label *label(const char *name)
    {
        return device().rig().screenArea()->findChild<platform::Label *>(name);
    }
    QSpinBox *editor(const char *name) { return editing().properties()->findChild<QSpinBox *>(name); }
    // The storyboard dock in view, and its screens made now.
    void showStoryboard()
    {
        auto *dock = window->findChild<QDockWidget *>("storyboardDock");
        dock->show();
        dock->raise();
        QTRY_VERIFY(editing().storyboardPanel()->isVisible());
        editing().storyboard().makeNow();
    }
    QStringList changedScreens()
    {
        QStringList names;
        for (const StoryboardScreen &s : editing().storyboard().screens())
            if (s.changed)
                names << pairName(s.pair);
        names.sort();
        return names;
    }
};

} // namespace

class TestDesignEditing : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void anEditReachesTheDeviceAndTheStoryboardAndSaves()
    {
        DesignFixture f("elements:\n  lblDate: {font: {size: 24}}\n");
        QCOMPARE(f.label("lblDate")->font().pixelSize(), 24);
        QVERIFY(f.window->windowTitle().contains("design.yaml"));
        QVERIFY(!f.window->windowTitle().contains("*"));
        f.showStoryboard();
        QCOMPARE(f.changedScreens(), QStringList());

        f.editing().properties()->select("lblHourMinute");
        f.editor("font.size")->setValue(110);
        QCOMPARE(f.label("lblHourMinute")->font().pixelSize(), 110);
        QVERIFY(f.window->windowTitle().contains("design.yaml*"));
        f.editing().storyboard().makeNow();
        QCOMPARE(f.changedScreens(), ClockScreens);
        auto *list = f.editing().storyboardPanel()->list();
        QCOMPARE(list->count(), int(f.editing().storyboard().screens().size()));
        QVERIFY(list->item(0)->text().endsWith("(changed)"));

        // Undo and redo, on the device and in the title.
        f.document().undoStack().undo();
        QCOMPARE(f.label("lblHourMinute")->font().pixelSize(), 96);
        QVERIFY(!f.window->windowTitle().contains("*"));
        QCOMPARE(f.editor("font.size")->value(), 96);
        f.document().undoStack().redo();
        QCOMPARE(f.label("lblHourMinute")->font().pixelSize(), 110);

        // Saved: only what differs, read back the same; the storyboard's marks are against it now.
        QCOMPARE(f.document().save(), QString());
        QVERIFY(!f.window->windowTitle().contains("*"));
        const Design saved = readDesign(f.designFile);
        QVERIFY(saved == *f.document().design());
        QFile file(f.designFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.contains("lblHourMinute:") && text.contains("size: 110") && text.contains("size: 24"));
        QVERIFY2(!text.contains("lblSecond"), text.constData());
        f.editing().storyboard().makeNow();
        QCOMPARE(f.changedScreens(), QStringList());

        // The command draws what the window showed.
        std::vector<QImage> shown;
        for (const StoryboardScreen &s : f.editing().storyboard().screens())
            shown.push_back(s.picture);
        const StateMap explored = exploreInStoryboardConditions(std::make_shared<const Design>(saved));
        QCOMPARE(int(explored.pairs.size()), int(shown.size()));
        for (std::size_t i = 0; i < shown.size(); ++i)
            QVERIFY2(explored.screens.value(explored.pairs[i]) == shown[i], qPrintable(pairName(explored.pairs[i])));

        // Opened again, the same design on the device.
        f.open(at(2026, 1, 5, 7, 29), "UTC");
        QCOMPARE(f.label("lblHourMinute")->font().pixelSize(), 110);
        QVERIFY(*f.document().design() == saved);
    }

    void theSessionStandsWhereItStoodAfterAnEdit()
    {
        DesignFixture f("name: plain\n");
        f.type({Qt::Key_Up});                 // the settings page of alarm 1
        f.device().advance(95'000);
        const QString pair = f.pair();
        const QDateTime now = f.device().now();
        const std::size_t logged = f.device().log().size();
        QCOMPARE(pair, QString("tsClockAlarm1-tdAlarm"));

        f.editing().properties()->select("lblAlarmAlarm");
        f.editor("font.size")->setValue(50);
        QCOMPARE(f.label("lblAlarmAlarm")->font().pixelSize(), 50);
        QCOMPARE(f.pair(), pair);
        QCOMPARE(f.device().now(), now);
        QCOMPARE(f.device().log().size(), logged);
        QVERIFY(f.label("lblAlarmAlarm")->isVisible());
        // And it goes on from there.
        f.type({Qt::Key_Up});
        QCOMPARE(f.pair(), QString("tsClockAlarm2-tdAlarm"));
    }

    // After days of keys and waits, an edit the clock page does not show leaves the
    // screen as it was to the pixel: the date, the time and the radio's values.
    void aLongSessionStandsWhereItStoodAfterAnEdit()
    {
        DesignFixture f("name: plain\n");
        for (int day = 0; day < 2; ++day) {
            f.type({Qt::Key_Right, Qt::Key_Right, Qt::Key_Up});   // the radio, the next preset, louder
            f.device().advance(13 * 3600'000 + 1234);
            f.type({Qt::Key_Backspace});                            // back to the clock
            f.device().advance(11 * 3600'000 + 4321);
        }
        f.type({Qt::Key_Return});                                   // the sleep timer, counting down
        f.device().advance(17'000);
        f.type({Qt::Key_Backspace});                                // and the clock again
        f.device().advance(5 * 3600'000 + 777);
        const QImage screen = f.device().rig().screen();
        const QString pair = f.pair();
        const QDateTime now = f.device().now();
        const std::size_t logged = f.device().log().size();

        f.editing().properties()->select("lblAlarmAlarm");
        f.editor("font.size")->setValue(50);
        QCOMPARE(f.pair(), pair);
        QCOMPARE(f.device().now(), now);
        QCOMPARE(f.device().log().size(), logged);
        QVERIFY(f.device().rig().screen() == screen);
    }

    void pickModeSelectsAndNudges()
    {
        DesignFixture f("name: plain\n");
        PickOverlay *overlay = f.editing().overlay();
        f.editing().pickAction()->trigger();
        QVERIFY(overlay->active());

        platform::Label *time = f.label("lblHourMinute");
        const QPoint centre = time->mapTo(f.window->deviceArea()->findChild<QWidget *>("frontPanelHost"),
                                          time->rect().center());
        QTest::mouseMove(overlay, centre);
        QTRY_COMPARE(overlay->hovered(), QString("lblHourMinute"));
        QTest::mouseClick(overlay, Qt::LeftButton, {}, centre);
        QCOMPARE(f.editing().properties()->selected(), QString("lblHourMinute"));

        // Arrow keys move it, and press no key of the remote.
        const QPoint before = f.label("lblHourMinute")->pos();
        QTest::keyClick(overlay, Qt::Key_Right);
        QTest::keyClick(overlay, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(f.label("lblHourMinute")->pos(), before + QPoint(1, 10));
        QCOMPARE(f.editor("place_1")->value(), before.x() + 1);
        QCOMPARE(f.pair(), QString("tsClock-tdClock"));
        QTest::keyClick(overlay, Qt::Key_Right);
        f.document().undoStack().undo();     // the nudges of one element undo together
        QCOMPARE(f.label("lblHourMinute")->pos(), before);

        f.editing().pickAction()->trigger();
        f.type({Qt::Key_Up});                // the keyboard is the remote again
        QCOMPARE(f.pair(), QString("tsClockAlarm1-tdAlarm"));
    }

    void aFileChangedOnDiskReachesTheDevice()
    {
        DesignFixture f("elements:\n  lblSD: {visible: false}\n");
        QVERIFY(f.label("lblSD")->isHidden());
        writeFile(f.designFile, "elements:\n  lblDate: {font: {size: 40}}\n");
        QTRY_COMPARE(f.label("lblDate")->font().pixelSize(), 40);
        QVERIFY(!f.label("lblSD")->isHidden());
        QVERIFY(!f.window->windowTitle().contains("*"));

        // A file with an error: the last good design stays, and the error says where.
        writeFile(f.designFile, "elements:\n  lblDate: {font: {size: 40}\n");
        QTRY_VERIFY(f.settle().running());   // read again once the editor is surely done
        f.settle().pass(1000);
        QVERIFY2(f.document().fileError().startsWith(f.designFile + ":3:1: "), qPrintable(f.document().fileError()));
        auto *error = f.editing().properties()->findChild<QLabel *>("designFileError");
        QVERIFY(!error->isHidden());
        QVERIFY(error->text().contains(":3:1:"));
        QCOMPARE(f.label("lblDate")->font().pixelSize(), 40);

        writeFile(f.designFile, "elements:\n  lblDate: {font: {size: 30}}\n");
        QTRY_COMPARE(f.label("lblDate")->font().pixelSize(), 30);
        QVERIFY(f.document().fileError().isEmpty());
        QVERIFY(error->isHidden());
    }

    void theReviewDockAcceptsAndRejectsByGroupAndByScreen()
    {
        DesignFixture f("elements:\n  lblDate: {font: {size: 24}}\n");
        QTemporaryDir accepted;
        QCOMPARE(writeStoryboard(exploreInStoryboardConditions(nullptr), accepted.path()), QString());
        ReviewPanel *panel = f.editing().reviewPanel();
        panel->setAcceptedFolder(accepted.path());
        panel->reviewNow();
        QTreeWidget *tree = panel->tree();
        QCOMPARE(tree->topLevelItemCount(), 1);
        QTreeWidgetItem *group = tree->topLevelItem(0);
        QCOMPARE(group->text(0), QString("lblDate"));
        QCOMPARE(group->childCount(), ClockScreens.size());

        // One screen accepted: its picture is the new one now, and the rest of the group waits.
        const QString first = group->child(0)->text(0);
        const QString newFolder = f.editing().review().newFolder();
        tree->setCurrentItem(group->child(0));
        panel->acceptSelected();
        QCOMPARE(QImage(accepted.filePath(first + ".png")), QImage(newFolder + "/" + first + ".png"));
        QCOMPARE(tree->topLevelItem(0)->childCount(), ClockScreens.size() - 1);

        // One rejected: it leaves this review, and its accepted picture stays.
        const QString second = tree->topLevelItem(0)->child(0)->text(0);
        const QImage kept(accepted.filePath(second + ".png"));
        tree->setCurrentItem(tree->topLevelItem(0)->child(0));
        panel->rejectSelected();
        QCOMPARE(tree->topLevelItem(0)->childCount(), ClockScreens.size() - 2);
        QCOMPARE(QImage(accepted.filePath(second + ".png")), kept);

        // The rest by group: nothing left to review, until the next review shows the rejected one again.
        tree->setCurrentItem(tree->topLevelItem(0));
        panel->acceptSelected();
        QCOMPARE(tree->topLevelItemCount(), 0);
        QCOMPARE(panel->summary()->text(), QString("Everything is accepted."));
        panel->reviewNow();
        QCOMPARE(tree->topLevelItemCount(), 1);
        QCOMPARE(tree->topLevelItem(0)->childCount(), 1);
        QCOMPARE(tree->topLevelItem(0)->child(0)->text(0), second);
    }

    void aDesignWithAnErrorDoesNotOpen()
    {
        StudioFixture f(at(2026, 1, 5, 7, 29), "UTC");
        const QString file = f.dir.path() + "/bad.yaml";
        writeFile(file, "elements:\n  lblNothing: {}\n");
        StudioOptions options;
        options.workspace = f.workspace();
        options.settingsFile = f.dir.path() + "/studio.conf";
        options.designFile = file;
        StudioWindow window(options);
        QVERIFY2(window.startProblem().startsWith(file + ":2:3: there is no element"), qPrintable(window.startProblem()));
    }
};

HP_TEST_MAIN(TestDesignEditing)

} // namespace test_design_editing

#include "test_design_editing.moc"
