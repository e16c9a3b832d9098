// The element kinds that take clicks: pictures and their zones, radio items, key buttons.
#include "test_main.h"
#include "widget_fixture.h"
#include "platform/errors.h"
#include "platform/fonts.h"
#include "platform/image.h"
#include "platform/keybutton.h"
#include "platform/panel.h"
#include "platform/radiogroup.h"

#include <QBuffer>
#include <QPainter>
#include <QSet>
#include <stdexcept>

namespace test_controls {

using namespace platform;
using namespace fixture;

namespace {

// Mouse steps as the window system delivers them; a double-click arrives as
// Press, Release, DoubleClick, Release.
enum Step { Press, Release, ReleaseOutside, DoubleClick, RightPress, RightRelease };

// Sends each step straight to the widget, at its centre unless the step says otherwise. The steps
// are plain ints so that a QList<int> can serve as a test data column.
void play(QWidget *w, const QList<int> &steps)
{
    const QPoint inside = w->rect().center();
    for (int step : steps) {
        switch (step) {
        case Press: QTest::mousePress(w, Qt::LeftButton, {}, inside); break;
        case Release: QTest::mouseRelease(w, Qt::LeftButton, {}, inside); break;
        // Five pixels past the right edge, yet still sent to the pressed widget, as happens in a
        // real drag because the press grabs the mouse.
        case ReleaseOutside: QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(w->width() + 5, 2)); break;
        case DoubleClick: QTest::mouseDClick(w, Qt::LeftButton, {}, inside); break;
        case RightPress: QTest::mousePress(w, Qt::RightButton, {}, inside); break;
        case RightRelease: QTest::mouseRelease(w, Qt::RightButton, {}, inside); break;
        }
    }
}

// A 32 x 16 key button glyph on olive: a red square in the first image, a green one in the second.
QImage twoSquareGlyph()
{
    // Two 16 x 16 images side by side, each with an 8 x 8 square 4 pixels in from its left and
    // top. The glyph test counts on those 64 pixels and on the olive around them not being drawn.
    QImage glyph(32, 16, QImage::Format_RGB32);
    glyph.fill(QColor(128, 128, 0));
    QPainter p(&glyph);
    p.fillRect(4, 4, 8, 8, clRed);
    p.fillRect(20, 4, 8, 8, clLime);
    return glyph;
}

} // namespace

// Each test builds its own window, but the error reporter and the event observer are global. A
// test that sets one sets it back to nullptr, because the lambdas mostly refer to locals of that
// test.
class TestControls : public QObject {
    Q_OBJECT

private slots:
    void clickOnAnItemSelectsIt()
    {
        Host host;
        RadioGroup group(&host.window, "g", QRect(16, 16, 145, 235), " State ",
                         {"tsClock", "tsClockAlarm1", "tsConfig"}, defaultFont(), RadioGroup::Frame::Etched, clBtnFace, clWindowText);
        host.show();
        // The children come in the order they were created, so a position in this list is used as
        // the item's index.
        const QList<QWidget *> items = group.findChildren<QWidget *>();
        QCOMPARE(group.itemIndex(), -1);

        // A press alone must not select; the release has to come inside the item too.
        play(items[1], {Press, ReleaseOutside});
        QCOMPARE(group.itemIndex(), -1);
        play(items[1], {Press, Release});
        QCOMPARE(group.itemIndex(), 1);

        // The selected item's indicator has a black dot, the others none.
        auto dotAt = [&](int i) {
            // The indicator is 13 pixels square, at the item's left edge and centred in its
            // height, so its middle is 6 pixels in from its own corner. In an item 21 high that is
            // row (21 - 13) / 2 + 6 = 10 of the item.
            const QRect r = group.itemRect(i);
            return shot(&group).pixelColor(r.left() + 6, r.top() + (r.height() - 13) / 2 + 6);
        };
        QCOMPARE(dotAt(1), clBlack);
        QCOMPARE(dotAt(0), clWhite);
        QCOMPARE(dotAt(2), clWhite);

        // With three items the valid values are -1, for none, to 2. Anything outside leaves the
        // selection as it was instead of clearing or clamping it.
        group.setItemIndex(3);
        QCOMPARE(group.itemIndex(), 1);
        group.setItemIndex(-2);
        QCOMPARE(group.itemIndex(), 1);
        group.setItemIndex(-1);
        QCOMPARE(group.itemIndex(), -1);
        QCOMPARE(dotAt(1), clWhite);
    }

    // A new selection repaints the items whose look it changes, and no other:
    // the old and the new dot, and the focus frame when the group has the focus.
    void selectionRepaintsOnlyTheItemsItChanges_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<QSet<int>>("repainted");
        QTest::newRow("none to the second") << -1 << 1 << false << QSet<int>{1};
        QTest::newRow("second to third") << 1 << 2 << false << QSet<int>{1, 2};
        QTest::newRow("third to none") << 2 << -1 << false << QSet<int>{2};
        // With nothing selected the focus frame is on item 0, so item 0 is repainted too when the
        // selection, and the frame with it, moves to or from another item.
        QTest::newRow("focused, none to the second") << -1 << 1 << true << QSet<int>{0, 1};
        QTest::newRow("focused, second to none") << 1 << -1 << true << QSet<int>{0, 1};
        QTest::newRow("focused, second to third") << 1 << 2 << true << QSet<int>{1, 2};
    }

    void selectionRepaintsOnlyTheItemsItChanges()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, focused);
        QFETCH(QSet<int>, repainted);
        Host host;
        RadioGroup group(&host.window, "g", QRect(16, 16, 145, 235), " State ", {"a", "b", "c", "d"}, defaultFont(),
                         RadioGroup::Frame::Etched, clBtnFace, clWindowText);
        QWidget other(&host.window);   // takes the focus when the group should not have it
        other.setFocusPolicy(Qt::StrongFocus);
        // Set before the window is shown, so that painting the starting selection is over before
        // counting begins.
        group.setItemIndex(from);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host.window));
        host.window.activateWindow();
        (focused ? static_cast<QWidget *>(&group) : &other)->setFocus();
        // The window system grants activation and focus in its own time, so this waits for the
        // state to arrive.
        QTRY_COMPARE(group.hasFocus(), focused);
        // Delivers the paints still pending from showing and focusing; otherwise they would be
        // counted as caused by the new selection.
        QCoreApplication::processEvents();

        // Notes which items get a paint event. A set is enough, as an item painted twice is still
        // one item, and returning false lets the paint go on as usual.
        struct PaintCounter : QObject {
            QSet<int> painted;
            QList<QWidget *> items;
            bool eventFilter(QObject *o, QEvent *e) override
            {
                if (e->type() == QEvent::Paint)
                    painted << int(items.indexOf(static_cast<QWidget *>(o)));
                return false;
            }
        } counter;
        counter.items = group.findChildren<QWidget *>();
        for (QWidget *item : std::as_const(counter.items))
            item->installEventFilter(&counter);

        group.setItemIndex(to);
        // A repaint asked for with update() is only queued, so the events must run before the set
        // is compared.
        QCoreApplication::processEvents();
        QCOMPARE(counter.painted, repainted);
    }

    void imageClickRules_data()
    {
        QTest::addColumn<QList<int>>("steps");
        QTest::addColumn<int>("clicks");
        QTest::newRow("click") << QList<int>{Press, Release} << 1;
        QTest::newRow("two clicks") << QList<int>{Press, Release, Press, Release} << 2;
        QTest::newRow("released outside") << QList<int>{Press, ReleaseOutside} << 0;
        QTest::newRow("release without press") << QList<int>{Release} << 0;
        // The second press arrives as DoubleClick, which does not begin a click on a picture, so
        // the release after it counts for nothing. A key button differs: the same steps click it
        // twice.
        QTest::newRow("double-click") << QList<int>{Press, Release, DoubleClick, Release} << 1;
        QTest::newRow("right button") << QList<int>{RightPress, RightRelease} << 0;
        // The right button going down and up between must neither click nor cancel the left
        // button's click.
        QTest::newRow("right pressed during a click")
            << QList<int>{Press, RightPress, RightRelease, Release} << 1;
    }
    void imageClickRules()
    {
        QFETCH(QList<int>, steps);
        QFETCH(int, clicks);
        Host host;
        Image zone(&host.window, "imgRIGHT", QRect(219, 53, 46, 62));
        int runs = 0;
        zone.onClick = [&] { ++runs; };
        host.show();
        play(&zone, steps);
        QCOMPARE(runs, clicks);
    }

    void failingClickHandlerIsReported()
    {
        Host host;
        Image zone(&host.window, "imgPower", QRect(33, 61, 57, 31));
        // The exception must be caught before it gets back to Qt's event delivery, which does not
        // support exceptions passing through it; its text goes to the reporter.
        zone.onClick = [] { throw std::runtime_error("cannot write the preferences"); };
        QStringList reports;
        setErrorReporter([&](const QString &m) { reports << m; });
        host.show();
        play(&zone, {Press, Release});
        // Taken back before the check, because the lambda refers to the local list and a failing
        // QCOMPARE returns at once.
        setErrorReporter(nullptr);
        QCOMPARE(reports, QStringList{"cannot write the preferences"});
    }

    // The observer hears of every handled click, after its handler, failing
    // or not; a click performed inside another handler comes nested.
    void observerHearsEachHandledEvent()
    {
        Host host;
        Image zone(&host.window, "imgENTER", QRect(40, 59, 62, 49));
        KeyButton button(&host.window, "btnRETURN", QRect(268, 88, 40, 40), "RETURN", twoSquareGlyph());
        QStringList heard;
        bool handlerDone = false;
        // The inner click throws, but performClick() has to deal with that itself: handlerDone is
        // set only if control comes back here.
        zone.onClick = [&] { button.performClick(); handlerDone = true; };
        button.onClick = [&] { throw std::runtime_error("refused"); };
        setErrorReporter([](const QString &) {});
        setEventObserver([&](QObject *source, int depth) {
            // The suffix records the order: "early" means the outer handler had not yet finished
            // when the observer was called.
            heard << QString("%1@%2%3").arg(source->objectName()).arg(depth).arg(handlerDone ? "" : " early");
        });
        host.show();
        play(&zone, {Press, Release});
        // A release outside runs no handler, so the observer must hear nothing. The click after
        // the observer is removed must add nothing either.
        play(&zone, {Press, ReleaseOutside});
        setEventObserver(nullptr);
        play(&zone, {Press, Release});
        setErrorReporter(nullptr);
        // The button's nested click ends first, at depth 1 and before the zone's handler is done;
        // the zone follows at depth 0.
        QCOMPARE(heard, QStringList({"btnRETURN@1 early", "imgENTER@0"}));
    }

    void imageWithoutPictureIsTransparent()
    {
        Host host;
        Panel page(&host.window, "page", QRect(0, 0, 100, 100), clMedGray, false);
        Image zone(&page, "zone", QRect(10, 10, 50, 50));
        host.show();
        // All 2500 pixels must show the grey of the page behind.
        QCOMPARE(count(shot(&zone), clMedGray), 50 * 50);
    }

    void imageStretchesItsPictureOnFirstPaint()
    {
        QImage source(16, 8, QImage::Format_RGB32);
        source.fill(clRed);
        QPainter(&source).fillRect(8, 0, 8, 8, clBlue);
        JpegImage picture(jpegBytes(source), "halves.jpg");
        Host host;
        Image image(&host.window, "img", QRect(0, 0, 80, 20));
        image.setPicture(&picture);
        // Setting a picture must not scale it yet; the first paint does that.
        QCOMPARE(picture.scaledCount(), 0);
        host.show();
        // JPEG is lossy, so colours are compared with some slack: the differences of the three
        // channels must add up to less than 60.
        auto close = [](const QColor &a, const QColor &b) {
            return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) < 60;
        };
        // Stretched across the whole box, whatever the picture's own proportions.
        const QImage img = shot(&image);
        QCOMPARE(picture.scaledCount(), 1);
        // The halves meet at column 40 of 80, so columns 20 and 60 are each in the middle of one.
        // Rows 2 and 17 are near the top and bottom, which shows that the 2:1 picture fills the
        // 4:1 box without bands.
        for (int y : {2, 17}) {
            QVERIFY(close(img.pixelColor(20, y), clRed));
            QVERIFY(close(img.pixelColor(60, y), clBlue));
        }
        image.resize(20, 10);
        const QImage smaller = shot(&image);
        QVERIFY(close(smaller.pixelColor(5, 5), clRed));
        QVERIFY(close(smaller.pixelColor(15, 5), clBlue));
        // Repainting at a size already made decodes nothing.
        image.resize(80, 20);
        image.repaint();
        shot(&image);
        // Two sizes were asked for, 80 x 20 and 20 x 10. Going back to the first must use the copy
        // already made, or the count would be 3.
        QCOMPARE(picture.scaledCount(), 2);
    }

    void brokenPictureIsReportedOnceAndDrawsNothing()
    {
        QImage source(16, 16, QImage::Format_RGB32);
        source.fill(clRed);
        // Only the first 120 bytes are kept, so the data breaks off before a whole picture.
        JpegImage picture(jpegBytes(source).left(120), "satellite.jpg");
        QStringList reports;
        setErrorReporter([&](const QString &m) { reports << m; });
        Host host;
        Panel page(&host.window, "page", QRect(0, 0, 100, 100), clSkyBlue, false);
        Image image(&page, "imgSatView", QRect(0, 0, 100, 100));
        image.setPicture(&picture);
        host.show();
        QCOMPARE(count(shot(&image), clSkyBlue), 100 * 100);
        // A second paint must neither draw anything nor report the failure again.
        image.update();
        QCOMPARE(count(shot(&image), clSkyBlue), 100 * 100);
        // Runs whatever is still queued while the reporter is in place, so that a late second
        // report would be counted.
        QCoreApplication::processEvents();
        setErrorReporter(nullptr);
        QCOMPARE(reports.size(), 1);
        QVERIFY(reports[0].contains("satellite.jpg"));
    }

    void keyButtonClicks()
    {
        Host host;
        KeyButton button(&host.window, "btnRIGHT", QRect(396, 88, 40, 40), "RIGHT", twoSquareGlyph());
        int runs = 0;
        button.onClick = [&] { ++runs; };
        host.show();

        // Here the DoubleClick counts as a press, so quick presses on a key are not lost: two
        // clicks, where a picture gives one.
        play(&button, {Press, Release, DoubleClick, Release});
        QCOMPARE(runs, 2);
        play(&button, {Press, ReleaseOutside});
        QCOMPARE(runs, 2);
        QTest::keyClick(&button, Qt::Key_Space);
        QCOMPARE(runs, 3);
        QTest::keyClick(&button, Qt::Key_Return);
        QCOMPARE(runs, 4);

        // Disabling stops the mouse only. performClick() runs the handler whether the button is
        // disabled or hidden, so callers must not expect those states to block it.
        button.setEnabled(false);
        play(&button, {Press, Release});
        QCOMPARE(runs, 4);
        button.performClick();
        QCOMPARE(runs, 5);
        button.setVisible(false);
        button.performClick();
        QCOMPARE(runs, 6);
    }

    void keyButtonClickFocuses()
    {
        Host host;
        KeyButton first(&host.window, "btnDOWN", QRect(356, 128, 40, 40), "DOWN", twoSquareGlyph());
        KeyButton second(&host.window, "btnLEFT", QRect(316, 88, 40, 40), "LEFT", twoSquareGlyph());
        host.show();
        // The second button is clicked because the first might hold the focus without any click.
        play(&second, {Press, Release});
        QCOMPARE(host.window.focusWidget(), &second);
    }

    void keyButtonGlyph_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::newRow("enabled") << true;
        QTest::newRow("disabled") << false;
    }
    void keyButtonGlyph()
    {
        QFETCH(bool, enabled);
        Host host;
        KeyButton button(&host.window, "btnUP", QRect(356, 48, 40, 40), "UP", twoSquareGlyph());
        button.setEnabled(enabled);
        host.show();
        const QImage img = shot(&button);

        // An enabled button draws the glyph's first image, the red square, and a disabled one the
        // second, the green; the other's colour must not appear at all.
        const QColor shown = enabled ? clRed : clLime;
        QCOMPARE(count(img, enabled ? clLime : clRed), 0);
        QCOMPARE(count(img, QColor(128, 128, 0)), 0);     // the transparent colour
        QCOMPARE(count(img, shown), 64);

        // Glyph and caption are one block centred in the button, 4 pixels apart.
        const int textH = QFontMetrics(defaultFont()).height();
        // The block is the 16-pixel glyph, the gap of 4 and the caption. The + 1 rounds an odd
        // remainder up: with a caption 13 high, 40 - 33 = 7 rows are left over and the glyph
        // starts at (7 + 1) / 2 = 4.
        const int glyphTop = (40 - (16 + 4 + textH) + 1) / 2;
        // A 16-pixel image centred in 40 starts at column 12, and its square covers columns 4 to
        // 11 of it, so 16 to 23 of the button.
        QCOMPARE(columnsOf(img, shown), qMakePair(12 + 4, 12 + 11));
        // Nothing of the square shows above its expected first row, and the next check finds it in
        // that row, which together fix its height in the button.
        QCOMPARE(columnsOf(img, shown, 0, glyphTop + 4).first, -1);
        QCOMPARE(columnsOf(img, shown, glyphTop + 4, glyphTop + 5).first, 16);

        // Caption ink lies below the 4-pixel gap under the glyph: black when enabled, grey when not.
        auto darkest = [&](int top, int bottom) {
            // Gives the darkest grey level between two rows, starting from white. Columns 4 to 35
            // leave out the button's border, whose dark edges would otherwise count as ink.
            int level = 255;
            for (int y = top; y < bottom; ++y)
                for (int x = 4; x < 36; ++x)
                    level = qMin(level, qGray(img.pixel(x, y)));
            return level;
        };
        QVERIFY(darkest(glyphTop + 16, glyphTop + 20) > 200);
        const int caption = darkest(glyphTop + 20, glyphTop + 20 + textH);
        // The grey caption has a lower bound as well, so that black text on a disabled button
        // fails, and an upper one, so that a missing caption does.
        QVERIFY2(enabled ? caption < 60 : caption >= 100 && caption < 160,
                 qPrintable(QString::number(caption)));
    }
};

HP_TEST_MAIN(TestControls)

} // namespace test_controls

#include "test_controls.moc"
