// Designs in the studio window: an edit reaches the live device and the storyboard, undo and redo,
// save and reopen, pick mode's selection and nudges, a file changed on disk, and the review dock.
#include "test_main.h"
#include "design_window_fixture.h"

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
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolTip>
#include <QListWidget>
#include <QSaveFile>
#include <QSpinBox>
#include <QStatusBar>
#include <QTreeWidget>
#include <QApplication>
#include <QWheelEvent>

namespace test_design_editing {

using namespace studio;

namespace {

// In order of their names.
const QStringList ClockScreens = {
    "tsClock-tdClock", "tsClockRadio-tdClockRadio", "tsClockRadioAlarm-tdClock", "tsClockRadioAlarm-tdClockRadio",
    "tsClockRadioSleeptimer-tdClockRadio",
};

// The window on a design file, with the panels these tests look into.
struct DesignFixture : DesignWindowFixture {
    using DesignWindowFixture::DesignWindowFixture;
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

// The built-in design's storyboard written as the accepted one, its costs included.
QString acceptBuiltIn(const QString &folder)
{
    StateMap map = exploreInStoryboardConditions(nullptr, true);
    QString error;
    map.costs = costsInStoryboardConditions(nullptr, map, &error);
    return error.isEmpty() ? writeStoryboard(map, folder) : error;
}

// The average of a picture's pixels, transparent ones as black.
QColor meanColour(const QImage &picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    qint64 sums[3] = {0, 0, 0};
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb p = rgb.pixel(x, y);
            sums[0] += qRed(p);
            sums[1] += qGreen(p);
            sums[2] += qBlue(p);
        }
    const qint64 n = std::max<qint64>(1, qint64(rgb.width()) * rgb.height());
    return QColor(int(sums[0] / n), int(sums[1] / n), int(sums[2] / n));
}

bool alike(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) <= 4 && std::abs(a.green() - b.green()) <= 4 && std::abs(a.blue() - b.blue()) <= 4;
}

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
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        auto *properties = f.window->findChild<QDockWidget *>("propertiesDock");
        QVERIFY(properties->visibleRegion().isEmpty());   // a tab behind the state map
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
        QVERIFY(!properties->visibleRegion().isEmpty());  // brought to the front

        // Arrow keys, where the keyboard is, move it for as long as pick mode is
        // on, and press no key of the remote.
        const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = {}) { QTest::keyClick(QApplication::focusWidget(), k, m); };
        const QPoint before = f.label("lblHourMinute")->pos();
        key(Qt::Key_Right);
        key(Qt::Key_Down, Qt::ShiftModifier);
        key(Qt::Key_Right);
        key(Qt::Key_Right);
        QCOMPARE(f.label("lblHourMinute")->pos(), before + QPoint(3, 10));
        QCOMPARE(f.editor("place_1")->value(), before.x() + 3);
        QCOMPARE(f.pair(), QString("tsClock-tdClock"));
        f.document().undoStack().undo();     // the nudges of one element undo together
        QCOMPARE(f.label("lblHourMinute")->pos(), before);

        f.editing().pickAction()->trigger();
        f.type({Qt::Key_Up});                // the keyboard is the remote again
        QCOMPARE(f.pair(), QString("tsClockAlarm1-tdAlarm"));
    }

    // The wheel over the form scrolls it past a number; it changes the number only once it has the keyboard.
    void theWheelChangesOnlyTheNumberBeingEdited()
    {
        DesignFixture f("name: plain\n");
        f.editing().properties()->select("lblHourMinute");
        QSpinBox *size = f.editor("font.size");
        const int was = size->value();
        const auto wheel = [&] {
            QWheelEvent up(QPointF(5, 5), size->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                           Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(size, &up);
        };
        wheel();
        QCOMPARE(size->value(), was);
        QCOMPARE(f.document().undoStack().count(), 0);
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.window->findChild<QDockWidget *>("propertiesDock")->raise();
        size->setFocus();
        QTRY_VERIFY(size->hasFocus());
        wheel();
        QCOMPARE(size->value(), was + 1);
    }

    // A double-click on a storyboard picture takes the device to that screen along
    // its route; a screen only a ringing alarm reaches says why it is not reached.
    void aStoryboardPictureTakesTheDeviceThere()
    {
        DesignFixture f("name: plain\n");
        f.showStoryboard();
        QListWidget *list = f.editing().storyboardPanel()->list();
        const auto choose = [&](const QString &pair) {
            for (int i = 0; i < list->count(); ++i)
                if (list->item(i)->data(Qt::UserRole + 1).toString() == pair) {
                    emit list->itemDoubleClicked(list->item(i));
                    return true;
                }
            return false;
        };
        const std::size_t logged = f.device().log().size();
        QVERIFY(choose("tsClockAlarm2-tdMinute"));
        QCOMPARE(f.pair(), QString("tsClockAlarm2-tdMinute"));
        QVERIFY(f.device().log().size() > logged + 3);   // each press logged, as the designer's own
        QVERIFY(choose("tsWeather-tdWeatherSat"));
        QCOMPARE(f.pair(), QString("tsWeather-tdWeatherSat"));
        QVERIFY(choose("tsClockRadioAlarm-tdClockRadio"));
        QCOMPARE(f.window->statusBar()->currentMessage(),
                 QString("Not at tsClockRadioAlarm-tdClockRadio: tsClockRadioAlarm-tdClockRadio is reached when "
                         "alarm 1 rings, and alarm 1 is off"));
    }

    // Reset layout puts every dock back, shown, docked and stacked as at first, after
    // the designer closed, floated and moved them about.
    void resetLayoutPutsEveryDockBack()
    {
        DesignFixture f("name: plain\n");
        const QList<QDockWidget *> docks = f.window->findChildren<QDockWidget *>();
        const auto arrangement = [&] {
            QStringList lines;
            for (QDockWidget *d : docks) {
                QStringList tabs;
                for (QDockWidget *other : f.window->tabifiedDockWidgets(d))
                    tabs << other->objectName();
                tabs.sort();
                lines << QString("%1 %2 %3 %4 [%5]").arg(d->objectName()).arg(d->isVisible()).arg(d->isFloating())
                                 .arg(f.window->dockWidgetArea(d)).arg(tabs.join(' '));
            }
            return lines;
        };
        const QStringList first = arrangement();
        QCOMPARE(first.filter(" 1 0 2 []").size(), 1);   // one dock alone on the right, above the tabs
        docks[0]->close();
        docks[1]->setFloating(true);
        f.window->addDockWidget(Qt::LeftDockWidgetArea, docks[2]);
        QVERIFY(arrangement() != first);
        f.window->findChild<QAction *>("resetLayoutAction")->trigger();
        QCOMPARE(arrangement(), first);
    }

    // A status line as long as a deep path in any label of any dock leaves every dock
    // as narrow as it could be before: the device beside the docks keeps its room.
    void noDockGrowsWithItsText()
    {
        DesignFixture f("name: plain\n");
        const QString path = "/home/designer/" + QString("a-long-folder-name/").repeated(40) + "design.yaml";
        for (QDockWidget *dock : f.window->findChildren<QDockWidget *>()) {
            const int narrowest = dock->minimumSizeHint().width();
            for (QLabel *label : dock->findChildren<QLabel *>())
                label->setText("Cannot read " + path + ": no such file");
            QCoreApplication::processEvents();   // the layouts take the new texts
            QVERIFY2(dock->minimumSizeHint().width() <= narrowest, qPrintable(dock->objectName()));
        }
        auto *message = f.window->findChild<QLabel *>("timeMessage");   // the whole line on hover
        f.window->findChild<QDockWidget *>("timeDock")->raise();
        QTRY_VERIFY(message->isVisible());
        QHelpEvent hover(QEvent::ToolTip, QPoint(2, 2), message->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(message, &hover);
        QTRY_COMPARE(QToolTip::text(), message->text());
    }

    void aFileChangedOnDiskReachesTheDevice()
    {
        DesignFixture f("elements:\n  lblSD: {visible: false}\n");
        QVERIFY(f.label("lblSD")->isHidden());
        saveAsAnEditor(f.designFile, "elements:\n  lblDate: {font: {size: 40}}\n");
        QTRY_COMPARE(f.label("lblDate")->font().pixelSize(), 40);
        QVERIFY(!f.label("lblSD")->isHidden());
        QVERIFY(!f.window->windowTitle().contains("*"));

        // A file with an error: the last good design stays, and the error says where.
        saveAsAnEditor(f.designFile, "elements:\n  lblDate: {font: {size: 40}\n");
        QTRY_VERIFY(f.settle().running());   // read again once the editor is surely done
        f.settle().pass(1000);
        QVERIFY2(f.document().fileError().startsWith(f.designFile + ":3:1: "), qPrintable(f.document().fileError()));
        auto *error = f.editing().properties()->findChild<QLabel *>("designFileError");
        QVERIFY(!error->isHidden());
        QVERIFY(error->text().contains(":3:1:"));
        QCOMPARE(f.label("lblDate")->font().pixelSize(), 40);

        saveAsAnEditor(f.designFile, "elements:\n  lblDate: {font: {size: 30}}\n");
        QTRY_COMPARE(f.label("lblDate")->font().pixelSize(), 30);
        QVERIFY(f.document().fileError().isEmpty());
        QVERIFY(error->isHidden());
    }

    void theReviewDockAcceptsAndRejectsByGroupAndByScreen()
    {
        DesignFixture f("elements:\n  lblDate: {font: {size: 24}}\n");
        QTemporaryDir accepted;
        QCOMPARE(acceptBuiltIn(accepted.path()), QString());
        ReviewPanel *panel = f.editing().reviewPanel();
        panel->setAcceptedFolder(accepted.path());
        panel->reviewNow();
        QTreeWidget *tree = panel->tree();
        QCOMPARE(tree->topLevelItemCount(), 1);
        QTreeWidgetItem *group = tree->topLevelItem(0);
        QCOMPARE(group->text(0), QString("lblDate: font 29 px bold -> 24 px bold"));
        QCOMPARE(group->childCount(), ClockScreens.size());

        // One screen accepted: its picture is the new one now, and the rest of the group waits.
        const QString first = group->child(0)->text(0);
        const QImage fresh = f.editing().review().picture(first).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!fresh.isNull());
        tree->setCurrentItem(group->child(0));
        panel->acceptSelected();
        QCOMPARE(QImage(accepted.filePath(first + ".png")).convertToFormat(QImage::Format_RGB32), fresh);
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

    // The dock in view: Accept waits for a review; each group counts its screens, each screen shows
    // its accepted and new pictures, every name is whole in its tooltip, and the long summary after
    // a review neither widens the dock nor squeezes the device.
    void theReviewDockShowsPicturesAndCountsAndKeepsItsWidth()
    {
        DesignFixture f("elements:\n  lblDate: {font: {colour: clTeal}}\n  Label1: {font: {colour: clRed}}\n");
        QTemporaryDir accepted;
        QCOMPARE(acceptBuiltIn(accepted.path()), QString());
        auto *dock = f.window->findChild<QDockWidget *>("reviewDock");
        dock->show();
        dock->raise();
        ReviewPanel *panel = f.editing().reviewPanel();
        QTRY_VERIFY(panel->isVisible());
        auto *accept = panel->findChild<QPushButton *>("acceptSelected");
        auto *reject = panel->findChild<QPushButton *>("rejectSelected");
        QVERIFY(!accept->isEnabled() && !reject->isEnabled());
        const int dockWidth = dock->width(), deviceWidth = f.window->centralWidget()->width();

        panel->setAcceptedFolder(accepted.path());
        panel->reviewNow();
        QVERIFY(accept->isEnabled() && reject->isEnabled());
        QTreeWidget *tree = panel->tree();
        QCOMPARE(tree->topLevelItemCount(), 2);
        const struct {
            const char *cause;
            int screens;
        } groups[] = {{"lblDate: colour clPurple -> clTeal", 5}, {"Label1: colour clWindowText -> clRed", 2}};
        for (int i = 0; i < 2; ++i) {
            QTreeWidgetItem *group = tree->topLevelItem(i);
            QCOMPARE(group->text(0), QString(groups[i].cause));
            QCOMPARE(group->toolTip(0), QString(groups[i].cause));
            QCOMPARE(group->text(1), QString::number(groups[i].screens));
            QCOMPARE(group->childCount(), groups[i].screens);
            for (int j = 0; j < group->childCount(); ++j) {
                QTreeWidgetItem *screen = group->child(j);
                QVERIFY(screen->text(1).isEmpty());
                QVERIFY(screen->toolTip(0).startsWith(screen->text(0) + ": accepted on the left, new on the right"));
                // Two pictures side by side, the accepted and the new, each its screen made small.
                const QImage both = screen->icon(0).pixmap(tree->iconSize()).toImage();
                QCOMPARE(both.size(), tree->iconSize());
                const QImage left = both.copy(0, 0, 96, 66), right = both.copy(100, 0, 96, 66);
                QVERIFY(left != right);
                const QString name = screen->text(0);
                QVERIFY(alike(meanColour(left), meanColour(QImage(accepted.filePath(name + ".png")))));
                QVERIFY(alike(meanColour(right), meanColour(f.editing().review().picture(name))));
            }
        }

        // The summary names the accepted storyboard's folder: far longer than the dock is wide.
        QLabel *summary = panel->summary();
        QVERIFY(panel->summaryText().contains(accepted.path()));
        QCOMPARE(summary->toolTip(), panel->summaryText());
        QApplication::processEvents();
        QVERIFY(summary->fontMetrics().horizontalAdvance(panel->summaryText()) > summary->width());
        QCOMPARE(dock->width(), dockWidth);
        QCOMPARE(f.window->centralWidget()->width(), deviceWidth);
        QVERIFY(panel->minimumSizeHint().width() <= dockWidth);

        // Nothing left to accept: the buttons wait for the next review.
        tree->setCurrentItem(nullptr);
        panel->acceptSelected();
        QCOMPARE(tree->topLevelItemCount(), 0);
        QVERIFY(!accept->isEnabled() && !reject->isEnabled());
    }


    // Started from the desktop's menu with a file that has errors, the window opens all the same:
    // the device in the built-in design, the errors in the status bar and in the Properties dock,
    // brought into view though the designer closed it last time, until the file is mended.
    void aDesignWithErrorsOpensInTheBuiltInDesignAndSaysThem()
    {
        StudioFixture f(at(2026, 1, 5, 7, 29), "UTC");
        f.window->findChild<QDockWidget *>("propertiesDock")->close();
        QVERIFY(f.window->close());          // the layout kept for the next start
        f.designFile = f.dir.path() + "/design.yaml";
        saveAsAnEditor(f.designFile, "elements:\n  lblDate: {font: {size: 40}}\n  lblDat: {}\n  lblSD: {visible: maybe}\n");
        f.open(at(2026, 1, 5, 7, 29), "UTC");
        const auto label = [&f](const char *name) {
            return f.device().rig().screenArea()->findChild<platform::Label *>(name);
        };
        QCOMPARE(f.window->startProblem(), QString());
        QCOMPARE(f.pair(), QString("tsClock-tdClock"));
        QCOMPARE(label("lblDate")->font().pixelSize(), builtInDesign().element("lblDate")->fontSize);
        const QString first = f.designFile + ":3:3: there is no element 'lblDat' on the screen pages; did you mean lblDate?";
        const QString second = f.designFile + ":4:20: visible must be one of: false, true";
        const QString status = f.window->statusBar()->currentMessage();
        QVERIFY2(status.contains("built-in design") && status.contains(first), qPrintable(status));
        auto *error = f.window->design().properties()->findChild<QLabel *>("designFileError");
        QTRY_VERIFY(error->isVisible());
        QVERIFY2(error->text().contains(first + "\n" + second), qPrintable(error->text()));

        saveAsAnEditor(f.designFile, "elements:\n  lblDate: {font: {size: 40}}\n");
        QTRY_COMPARE(label("lblDate")->font().pixelSize(), 40);
        QVERIFY(error->isHidden());
        QVERIFY2(f.window->windowTitle().startsWith("Harlon Pell Studio - design.yaml - "), qPrintable(f.window->windowTitle()));
    }
};

HP_TEST_MAIN(TestDesignEditing)

} // namespace test_design_editing

#include "test_design_editing.moc"
