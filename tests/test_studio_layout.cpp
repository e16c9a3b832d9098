// The studio window on a laptop's screen: the whole device in view, or scrolled
// to in a smaller window; the docks kept as the designer left them; the state
// map zoomed and panned, its labels drawn at the zoom. Run on an offscreen
// screen of a laptop's size (see tests/CMakeLists.txt).
#include "test_main.h"
#include "studio_fixture.h"

#include "app/TfrmMain.h"
#include "studio/explore/storyboard.h"
#include "studio/ui/device_area.h"
#include "studio/ui/map_panel.h"

#include <QDockWidget>
#include <QGraphicsRectItem>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

namespace test_studio_layout {

using namespace studio;

namespace {

// A storyboard of `count` pairs, the clock's first: a tree where each pair
// leads to two, so that dot lays it out both wide and tall.
void writeTree(const QString &folder, int count)
{
    StateMap map;
    for (int i = 0; i < count; ++i)
        map.pairs.push_back({TState(i % 8), TDisplay(i / 8)});
    for (int i = 1; i < count; ++i)
        map.transitions.push_back({map.pairs[(i - 1) / 2], "UP", map.pairs[i]});
    for (Pair p : map.pairs) {
        map.screens[p] = QImage(481, 329, QImage::Format_RGB32);
        map.screens[p].fill(Qt::black);
    }
    QCOMPARE(writeStoryboard(map, folder), QString());
}

QDockWidget *dock(StudioFixture &studio, const char *name) { return studio.window->findChild<QDockWidget *>(name); }

QScrollArea *deviceView(StudioFixture &studio) { return studio.window->findChild<QScrollArea *>("deviceView"); }

// The part of `widget` that its parents leave in view, in its own coordinates.
QRect shown(const QWidget *widget)
{
    const auto inWindow = [](const QWidget *w) { return QRect(w->mapTo(w->window(), QPoint()), w->size()); };
    QRect part = inWindow(widget);
    for (const QWidget *p = widget->parentWidget(); p; p = p->isWindow() ? nullptr : p->parentWidget())
        part &= inWindow(p);
    return part.translated(-inWindow(widget).topLeft());
}

// Within a pixel: the view's edges are whole pixels.
bool wholeMapInView(const QGraphicsView *view)
{
    return view->mapToScene(view->viewport()->rect().adjusted(-1, -1, 1, 1)).boundingRect().contains(view->sceneRect());
}

bool inView(const QGraphicsView *view, const QGraphicsItem *item)
{
    return view->mapToScene(view->viewport()->rect()).boundingRect().contains(item->sceneBoundingRect());
}

QGraphicsRectItem *box(MapView *view, const QString &pair)
{
    for (QGraphicsItem *item : view->scene()->items())
        if (auto *b = dynamic_cast<QGraphicsRectItem *>(item); b && b->data(MapView::PairKey).toString() == pair)
            return b;
    return nullptr;
}

// How tall a box's label stands on the screen: the rows of dark pixels where
// the view draws it.
int inkHeight(MapView *view, QGraphicsRectItem *item)
{
    view->centerOn(item);
    const QImage shot = view->viewport()->grab().toImage();
    const QRect inside = view->mapFromScene(item->childItems().value(0)->sceneBoundingRect()).boundingRect();
    int top = -1, bottom = -1;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (shot.rect().contains(x, y) && qGray(shot.pixel(x, y)) < 100) {
                top = top < 0 ? y : top;
                bottom = y;
                break;
            }
    return top < 0 ? 0 : bottom - top + 1;
}

// Clicks the tool button of that name; false when there is none.
bool clickTool(QWidget *parent, const char *name)
{
    auto *button = parent->findChild<QToolButton *>(name);
    if (button)
        button->click();
    return button;
}

} // namespace

class TestStudioLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void opensOnTheScreenWithTheWholeDevice();
    void aSmallerWindowScrollsTheDevice_data();
    void aSmallerWindowScrollsTheDevice();
    void docksComeBackAsTheDesignerLeftThem();
    void anUntouchedWindowOpensAgainAsItWas();
    void mapOpensReadable_data();
    void mapOpensReadable();
    void zoomScalesTheMapAndItsLabels_data();
    void zoomScalesTheMapAndItsLabels();
    void dragPansTheMap();
};

void TestStudioLayout::initTestCase()
{
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    QVERIFY2(screen.width() <= 1366 && screen.height() <= 768,
             qPrintable(QString("a laptop's screen is wanted, not %1x%2").arg(screen.width()).arg(screen.height())));
}

void TestStudioLayout::opensOnTheScreenWithTheWholeDevice()
{
    StudioFixture studio(at(2026, 1, 5, 10, 0), "UTC");
    const QRect available = studio.window->screen()->availableGeometry();
    QVERIFY2(available.contains(studio.window->frameGeometry()),
             qPrintable(QString("%1x%2 at %3,%4").arg(studio.window->frameGeometry().width())
                            .arg(studio.window->frameGeometry().height()).arg(studio.window->x()).arg(studio.window->y())));
    TfrmMain *panel = studio.device().rig().form();
    QCOMPARE(panel->size(), QSize(857, 593));
    QCOMPARE(shown(panel), panel->rect());
    QScrollArea *view = deviceView(studio);
    QVERIFY(view);
    QVERIFY(!view->horizontalScrollBar()->isVisible() && !view->verticalScrollBar()->isVisible());
    for (const char *name : {"timeDock", "mapDock"}) {
        QDockWidget *d = dock(studio, name);
        QVERIFY2(d && d->isVisible() && !d->isFloating(), name);
        QVERIFY2(!d->geometry().intersects(view->geometry()), name);
    }
}

// The designer shrinks the window by hand: the device keeps its size and scrolls.
void TestStudioLayout::aSmallerWindowScrollsTheDevice_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("narrower than the device and the docks") << QSize(1000, 682);
    QTest::newRow("smaller both ways") << QSize(760, 560);
}

void TestStudioLayout::aSmallerWindowScrollsTheDevice()
{
    QFETCH(QSize, size);
    StudioFixture studio(at(2026, 1, 5, 10, 0), "UTC");
    studio.window->resize(size);
    QCoreApplication::processEvents();
    QCOMPARE(studio.window->size(), size);
    TfrmMain *panel = studio.device().rig().form();
    QCOMPARE(studio.window->deviceArea()->size(), QSize(857, 593));
    QScrollArea *view = deviceView(studio);
    QVERIFY(view);
    const QSize room = view->viewport()->size();
    QVERIFY2(room.width() < 857 || room.height() < 593, "the window is not smaller than the device");
    QScrollBar *across = view->horizontalScrollBar(), *down = view->verticalScrollBar();
    QCOMPARE(across->maximum(), std::max(0, 857 - room.width()));
    QCOMPARE(down->maximum(), std::max(0, 593 - room.height()));

    // Scrolled to either end, each corner of the front panel comes into view.
    const QRect whole = panel->rect();
    QVERIFY(shown(panel).contains(whole.topLeft()));
    across->setValue(across->maximum());
    down->setValue(down->maximum());
    QVERIFY(shown(panel).contains(whole.bottomRight()));
    QCOMPARE(shown(panel).size(), room.boundedTo(whole.size()));
}

// Rearranged, closed and opened again on the same settings, the window is as it was.
void TestStudioLayout::docksComeBackAsTheDesignerLeftThem()
{
    StudioFixture studio(at(2026, 1, 5, 10, 0), "UTC");
    QDockWidget *time = dock(studio, "timeDock"), *map = dock(studio, "mapDock"), *log = dock(studio, "logDock");
    QDockWidget *keys = dock(studio, "keyboardDock"), *shots = dock(studio, "screenshotsDock");
    QVERIFY(time && map && log && keys && shots);
    studio.window->addDockWidget(Qt::LeftDockWidgetArea, map);
    studio.window->tabifyDockWidget(time, shots);
    log->setFloating(true);
    log->setGeometry(100, 120, 500, 300);
    keys->close();
    studio.window->resize(1100, 650);
    QCoreApplication::processEvents();
    const QByteArray ini = studio.iniText();

    studio.window->close();
    studio.open(at(2026, 1, 5, 10, 0), "UTC");
    time = dock(studio, "timeDock");
    map = dock(studio, "mapDock");
    log = dock(studio, "logDock");
    keys = dock(studio, "keyboardDock");
    shots = dock(studio, "screenshotsDock");
    QCOMPARE(studio.window->size(), QSize(1100, 650));
    QCOMPARE(studio.window->dockWidgetArea(map), Qt::LeftDockWidgetArea);
    QCOMPARE(studio.window->dockWidgetArea(time), Qt::RightDockWidgetArea);
    QCOMPARE(studio.window->tabifiedDockWidgets(time), QList<QDockWidget *>{shots});
    QVERIFY(log->isFloating());
    QCOMPARE(log->geometry(), QRect(100, 120, 500, 300));
    QVERIFY(keys->isHidden());
    QCOMPARE(studio.iniText(), ini);                          // none of it in the device's file

    // The View menu opens the closed dock again.
    QMenu *view = nullptr;
    for (QAction *menu : studio.window->menuBar()->actions())
        if (menu->text() == "&View")
            view = menu->menu();
    QVERIFY(view);
    QAction *open = nullptr;
    for (QAction *item : view->actions())
        if (item->text() == "Keyboard")
            open = item;
    QVERIFY(open);
    open->trigger();
    QVERIFY(keys->isVisible());
}

// Closed as it opened and opened again, the window is as it was the first time: the docks
// are no wider and the device is whole, without a scroll bar.
void TestStudioLayout::anUntouchedWindowOpensAgainAsItWas()
{
    StudioFixture studio(at(2026, 1, 5, 10, 0), "UTC");
    QVERIFY(QTest::qWaitForWindowExposed(studio.window.get()));
    const auto widths = [&studio] {
        QCoreApplication::processEvents();
        return QList<int>{dock(studio, "timeDock")->width(), deviceView(studio)->width(), studio.window->width()};
    };
    const QList<int> first = widths();
    for (int start = 0; start < 2; ++start) {
        studio.window->close();
        studio.open(at(2026, 1, 5, 10, 0), "UTC");
        QVERIFY(QTest::qWaitForWindowExposed(studio.window.get()));
        QCOMPARE(widths(), first);
        QVERIFY(!deviceView(studio)->horizontalScrollBar()->isVisible());
    }
}

// Until the designer zooms, the map fits its dock where its labels read so,
// and is shown at 100 % about the current screen where they would not.
void TestStudioLayout::mapOpensReadable_data()
{
    QTest::addColumn<int>("pairs");
    QTest::addColumn<bool>("whole");
    QTest::newRow("three screens: all in view") << 3 << true;
    QTest::newRow("fifty screens: 100 % about the current one") << 50 << false;
}

void TestStudioLayout::mapOpensReadable()
{
    QFETCH(int, pairs);
    QFETCH(bool, whole);
    QTemporaryDir board;
    writeTree(board.path(), pairs);
    StudioFixture studio(at(2026, 1, 5, 10, 0), "UTC", QByteArray(), board.path());
    MapView *view = studio.window->mapPanel()->view();
    const double zoom = view->transform().m11();
    QVERIFY2(zoom >= 0.8, qPrintable(QString::number(zoom)));
    QCOMPARE(wholeMapInView(view), whole);
    if (!whole)
        QCOMPARE(zoom, 1.0);
    QGraphicsRectItem *current = box(view, "tsClock-tdClock");
    QVERIFY(current);
    QVERIFY(inView(view, current));
    if (!whole) {
        // UP leads to the first alarm's page, far along the map: the view follows.
        QGraphicsRectItem *alarm = box(view, "tsClockAlarm1-tdAlarm");
        QVERIFY(alarm);
        QVERIFY(!inView(view, alarm));
        studio.type({Qt::Key_Up});
        QVERIFY(inView(view, alarm));
    }

    // Fit shows the whole map, small as it may be, and keeps it whole as the dock grows.
    QVERIFY(clickTool(studio.window.get(), "mapFit"));
    QCoreApplication::processEvents();       // the scroll bars go
    QVERIFY(wholeMapInView(view));
    const double fitted = view->transform().m11();
    QDockWidget *map = dock(studio, "mapDock");
    QVERIFY(map);
    map->setFloating(true);
    map->resize(map->width() + 200, map->height() + 200);
    QCoreApplication::processEvents();
    QVERIFY(wholeMapInView(view));
    QVERIFY(view->transform().m11() > fitted);
}

// Each way of zooming, from 100 %: the map's scale, and the height its labels
// stand on the screen, change by the same factor, and stay so as the dock changes size.
void TestStudioLayout::zoomScalesTheMapAndItsLabels_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<double>("factor");
    QTest::newRow("+ button") << "mapZoomIn" << 1.25;
    QTest::newRow("- button") << "mapZoomOut" << 0.8;
    QTest::newRow("Ctrl++") << "Ctrl++" << 1.25;
    QTest::newRow("Ctrl+-") << "Ctrl+-" << 0.8;
    QTest::newRow("Ctrl+wheel up a notch") << "wheel 120" << 1.25;
    QTest::newRow("Ctrl+wheel down two notches") << "wheel -240" << 0.64;
    QTest::newRow("the wheel alone scrolls") << "wheel 120 scroll" << 1.0;
}

void TestStudioLayout::zoomScalesTheMapAndItsLabels()
{
    QFETCH(QString, how);
    QFETCH(double, factor);
    QTemporaryDir board;
    writeTree(board.path(), 50);
    StudioFixture studio(at(2026, 1, 5, 10, 0), "UTC", QByteArray(), board.path());
    MapView *view = studio.window->mapPanel()->view();
    QVERIFY(clickTool(studio.window.get(), "mapActualSize"));
    QCOMPARE(view->transform().m11(), 1.0);
    QGraphicsRectItem *current = box(view, "tsClock-tdClock");
    QVERIFY(current);
    const int inkAt100 = inkHeight(view, current);
    QVERIFY2(inkAt100 >= 18, qPrintable(QString::number(inkAt100)));   // two lines of 11 px text

    view->centerOn(view->sceneRect().center());
    const QPointF pointer = view->viewport()->rect().center() + QPoint(20, 10);
    const QPointF underPointer = view->mapToScene(pointer.toPoint());
    const int scrolled = view->verticalScrollBar()->value();
    if (how.startsWith("wheel")) {
        const int delta = how.section(' ', 1, 1).toInt();
        const auto keys = how.endsWith("scroll") ? Qt::NoModifier : Qt::ControlModifier;
        QWheelEvent wheel(pointer, view->viewport()->mapToGlobal(pointer), QPoint(), QPoint(0, delta), Qt::NoButton,
                          keys, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &wheel);
    } else if (how.startsWith("Ctrl")) {
        QTest::keyClick(studio.window.get(), how.endsWith('+') ? Qt::Key_Plus : Qt::Key_Minus, Qt::ControlModifier);
    } else {
        QVERIFY(clickTool(studio.window.get(), qPrintable(how)));
    }
    QCOMPARE(view->transform().m11(), factor);
    if (how.startsWith("wheel") && factor != 1.0) {
        // The spot under the pointer stays there.
        const QPointF after = view->mapFromScene(underPointer);
        QVERIFY2(QLineF(after, pointer).length() <= 2, qPrintable(QString("%1,%2").arg(after.x()).arg(after.y())));
    }
    if (factor == 1.0)
        QVERIFY(view->verticalScrollBar()->value() != scrolled);
    const int ink = inkHeight(view, current);
    QVERIFY2(std::abs(ink - inkAt100 * factor) <= 2, qPrintable(QString("%1 px, at 100 % %2 px").arg(ink).arg(inkAt100)));

    QDockWidget *map = dock(studio, "mapDock");
    QVERIFY(map);
    map->setFloating(true);
    map->resize(map->width() + 150, map->height() + 150);
    QCoreApplication::processEvents();
    QCOMPARE(view->transform().m11(), factor);
}

// Dragging moves the map with the pointer.
void TestStudioLayout::dragPansTheMap()
{
    QTemporaryDir board;
    writeTree(board.path(), 50);
    StudioFixture studio(at(2026, 1, 5, 10, 0), "UTC", QByteArray(), board.path());
    MapView *view = studio.window->mapPanel()->view();
    QVERIFY(clickTool(studio.window.get(), "mapActualSize"));
    const QRect room = view->viewport()->rect();
    view->centerOn(view->sceneRect().center());
    const QPoint from = room.center(), to = from - QPoint(room.width() / 4, room.height() / 4);
    const QPointF grabbed = view->mapToScene(from);
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, from);
    for (QPoint at : {from - QPoint(2, 2), to}) {
        QMouseEvent move(QEvent::MouseMove, at, view->viewport()->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &move);
    }
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, to);
    QVERIFY2(QLineF(view->mapToScene(to), grabbed).length() <= 2,
             qPrintable(QString("%1,%2 under the pointer, not %3,%4")
                            .arg(view->mapToScene(to).x()).arg(view->mapToScene(to).y()).arg(grabbed.x()).arg(grabbed.y())));
}

HP_TEST_MAIN(TestStudioLayout)

} // namespace test_studio_layout

#include "test_studio_layout.moc"
