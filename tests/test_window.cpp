// The window as it stands at start: places, sizes, parents, stacking, visibility and colours.
#include "test_main.h"
#include "form_fixture.h"
#include "platform/colors.h"
#include "platform/jpegimage.h"

#include <QFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <algorithm>

namespace test_window {

using namespace platform;

namespace {

// Holds the main form's expected starting layout as a table, and checks the form against it and
// against colours read from its rendering. FormFixture builds the form at a fixed moment,
// optionally from settings text, and owns it, so the references the tests take are good as long as
// the fixture lives. Tests that need another page send keys through press() and then grab the
// client area. Row order in the table matters: it is the expected stacking of the elements under
// one parent.
enum Size { Exact, ToText, Free };   // ToText: sized to its text; Free: text changes at start

struct Element {
    const char *name;
    // An object name like the one above, except for "client", which find() resolves through the
    // form's own member.
    const char *parent;
    // Relative to the parent. How strictly it is compared depends on size below.
    QRect rect;
    // The element's own state, not whether it can be seen: lblAlarmAlarm is true here although the
    // page it lies on is hidden.
    bool shown;
    // Exact compares width and height, ToText allows a small difference, and Free leaves the size
    // unchecked. The place is compared in each case.
    Size size;
};

// In stacking order within each parent (the first lies lowest).
const Element kElements[] = {
    {"imgRemote", "client", {496, 8, 361, 585}, true, Exact},
    {"imgTop", "client", {8, 8, 481, 249}, true, Exact},
    {"imgENTER", "client", {640, 159, 62, 49}, true, Exact},
    {"imgUP", "client", {616, 120, 105, 33}, true, Exact},
    {"imgDOWN", "client", {616, 216, 105, 33}, true, Exact},
    {"imgLEFT", "client", {575, 153, 46, 62}, true, Exact},
    {"imgRIGHT", "client", {719, 153, 46, 62}, true, Exact},
    {"imgSTOP", "client", {758, 242, 45, 33}, true, Exact},
    {"imgRETURN", "client", {539, 243, 45, 33}, true, Exact},
    {"imgPower", "client", {533, 61, 57, 31}, true, Exact},
    {"lblVolumeControl", "client", {272, 190, 210, 24}, true, Exact},
    {"lblBrightnessControl", "client", {272, 222, 210, 24}, true, Exact},
    {"pnAlarm", "client", {8, 264, 481, 329}, false, Exact},     // moved onto the clock page at start
    {"pnWeather", "client", {8, 264, 481, 329}, false, Exact},
    {"pnDisplay", "client", {8, 264, 481, 329}, true, Exact},
    {"btnRETURN", "client", {268, 88, 40, 40}, true, Exact},
    {"btnDOWN", "client", {356, 128, 40, 40}, true, Exact},
    {"btnLEFT", "client", {316, 88, 40, 40}, true, Exact},
    {"btnENTER", "client", {356, 88, 40, 40}, true, Exact},
    {"btnRIGHT", "client", {396, 88, 40, 40}, true, Exact},
    {"btnUP", "client", {356, 48, 40, 40}, true, Exact},
    {"btnSTOP", "client", {440, 16, 40, 40}, false, Exact},
    {"btnPOWER", "client", {444, 88, 40, 40}, true, Exact},
    {"rgStates", "client", {16, 16, 145, 235}, true, Exact},
    {"rgDisplays", "client", {168, 16, 97, 235}, true, Exact},

    {"lblHourMinute", "pnDisplay", {24, 109, 243, 111}, true, Free},
    {"lblSecond", "pnDisplay", {288, 152, 71, 56}, true, ToText},
    {"pnTopLine", "pnDisplay", {1, 1, 479, 48}, true, Exact},
    {"pnBottomLine", "pnDisplay", {1, 280, 479, 48}, true, Exact},
    {"pnRightInfos", "pnDisplay", {376, 48, 105, 257}, false, Exact},
    {"lblAlarm1", "pnTopLine", {8, 6, 49, 37}, true, ToText},
    {"lblAlarm2", "pnTopLine", {112, 6, 49, 37}, true, ToText},
    {"lblSD", "pnTopLine", {352, 6, 44, 37}, true, ToText},
    {"lblWifi", "pnTopLine", {416, 6, 52, 37}, true, ToText},
    {"lblVolume", "pnTopLine", {256, 14, 80, 24}, false, ToText},
    {"lblTimeAlarm1", "pnTopLine", {58, 24, 42, 19}, true, ToText},
    {"lblTimeAlarm2", "pnTopLine", {164, 24, 42, 19}, true, ToText},
    {"lblSnoozeAlarm1", "pnTopLine", {57, 7, 45, 16}, false, ToText},
    {"lblSnoozeAlarm2", "pnTopLine", {163, 7, 45, 16}, false, ToText},
    {"lblDate", "pnBottomLine", {8, 7, 260, 34}, true, Free},
    {"lblRadioStation", "pnRightInfos", {0, 32, 97, 76}, true, ToText},
    {"lblPreset", "pnRightInfos", {0, 0, 105, 19}, true, ToText},
    {"lblTimeLeft", "pnRightInfos", {0, 238, 105, 19}, true, ToText},

    {"lblAlarmAlarm", "pnAlarm", {8, 6, 252, 75}, true, ToText},
    {"lblAlarmTime", "pnAlarm", {192, 112, 97, 44}, true, Exact},
    {"lblAlarmONOFF", "pnAlarm", {1, 221, 479, 107}, true, ToText},
    {"lblAlarmHour", "pnAlarm", {192, 152, 45, 44}, false, Exact},
    {"lblAlarmMin", "pnAlarm", {248, 152, 45, 44}, false, Exact},
    {"lblAlarmSep", "pnAlarm", {233, 152, 10, 44}, false, Exact},
    {"lblDisplay", "pnAlarm", {127, 6, 227, 75}, false, ToText},
    {"lblBrightness", "pnAlarm", {143, 155, 195, 44}, false, Exact},
    {"rgAlarmDays", "pnAlarm", {8, 96, 465, 249}, false, Exact},

    {"Shape1", "pnWeather", {352, 8, 105, 121}, true, Exact},
    {"Shape2", "pnWeather", {168, 72, 217, 81}, true, Exact},
    {"Shape3", "pnWeather", {16, 40, 209, 73}, true, Exact},
    {"Label1", "pnWeather", {190, 176, 107, 32}, true, ToText},
    {"Label2", "pnWeather", {94, 216, 294, 32}, true, ToText},
    {"lblWeatherDate", "pnWeather", {8, 256, 465, 32}, true, Exact},
    {"Label3", "pnWeather", {236, 92, 87, 41}, true, ToText},
    {"lblWeatherNextDays", "pnWeather", {1, 309, 479, 19}, false, Exact},
    {"imgSatView", "pnWeather", {1, 1, 479, 327}, false, Exact},   // fills the page while the line is hidden
};

} // namespace

// Each test that needs the form builds its own, so keys pressed or sizes changed in one do not
// carry over to the next.
class WindowTest : public QObject {
    Q_OBJECT

    QWidget *find(TfrmMain &m, const char *name)
    {
        // For an unknown name this gives null, which elementsAtStart() checks before it uses the
        // widget.
        return QString(name) == "client" ? m.client : m.findChild<QWidget *>(name);
    }

private slots:
    // Dates are worded by the default locale. Fixing it to C keeps the results independent of the
    // machine's settings.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void theWindow()
    {
        FormFixture f(at(2026, 12, 16, 9, 41, 7));
        TfrmMain &m = *f.form;
        QCOMPARE(m.windowTitle(), QString("Harlon Pell - v1.00"));
        QCOMPARE(m.pos(), QPoint(248, 165));
        // Just the extent of the elements: the photograph ends at 496 + 361 = 857 and 8 + 585 =
        // 593.
        QCOMPARE(m.client->size(), QSize(857, 593));
        QCOMPARE(m.font().pixelSize(), 11);
        QVERIFY(!m.windowIcon().isNull());
        m.show();
        // Asked of the form, not of the application, so the answer does not depend on the window
        // being active.
        QCOMPARE(m.focusWidget(), m.btnDOWN);   // RETURN comes first but is disabled
    }

    // Tab skips the disabled RETURN and the hidden STOP, and reaches the mirrors.
    void theTabOrder()
    {
        FormFixture f(at(2026, 12, 16, 9, 41, 7));
        TfrmMain &m = *f.form;
        m.show();
        // The application reports a focus widget only while one of its windows is active, so the
        // loop below must not start before that.
        QApplication::setActiveWindow(&m);
        QVERIFY(QTest::qWaitForWindowActive(&m));
        QStringList order;
        // Eight elements take the focus. The ninth round shows that Tab leads from the last back
        // to the first.
        for (int i = 0; i < 9; ++i) {
            // Noted before Tab is pressed, so the list begins with the element focused at the
            // start.
            order << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(order, (QStringList{"btnDOWN", "btnLEFT", "btnENTER", "btnRIGHT", "btnUP", "btnPOWER", "rgStates",
                                     "rgDisplays", "btnDOWN"}));
    }

    void elementsAtStart()
    {
        FormFixture f(at(2026, 12, 16, 9, 41, 7));
        TfrmMain &m = *f.form;
        // The names of the table's elements by parent, in row order, for the stacking check at the
        // end.
        QMap<QString, QStringList> stacking;
        for (const Element &e : kElements) {
            QWidget *w = find(m, e.name);
            QVERIFY2(w, e.name);
            QCOMPARE(w->parentWidget(), find(m, e.parent));
            // isHidden() tells the widget's own state. isVisible() would be false for all of them
            // here, as the form is not shown.
            QVERIFY2(w->isHidden() != e.shown, e.name);
            // A bottom-aligned label sized to its text keeps its bottom edge.
            const auto *control = dynamic_cast<Control *>(w);
            QCOMPARE(w->x(), e.rect.x());
            // With a place of 238 and a height of 19 the bottom row is 256. A rendering 20 high
            // then starts at 237, which a comparison of y would reject.
            if (control && control->align() == Align::Bottom && e.size == ToText)
                QCOMPARE(w->geometry().bottom(), e.rect.bottom());
            else
                QCOMPARE(w->y(), e.rect.y());
            if (e.size == Exact)
                QCOMPARE(w->size(), e.rect.size());
            // The width may differ by a twentieth plus 2 pixels, in whole numbers: 12 + 2 = 14 for
            // a design width of 252, and 2 + 2 = 4 for one of 45.
            if (e.size == ToText) {
                // Text extents follow our font's rendering: near the design, not equal.
                QVERIFY2(qAbs(w->width() - e.rect.width()) <= e.rect.width() / 20 + 2, qPrintable(QString("%1 width %2").arg(e.name).arg(w->width())));
                QVERIFY2(qAbs(w->height() - e.rect.height()) <= 3, qPrintable(QString("%1 height %2").arg(e.name).arg(w->height())));
            }
            stacking[e.parent] << e.name;
        }
        // Qt keeps child widgets in stacking order, the lowest first, so the order of children()
        // can be compared with the rows. Children that are not in the table are passed over.
        for (auto it = stacking.cbegin(); it != stacking.cend(); ++it) {
            QStringList order;
            for (QObject *child : find(m, qPrintable(it.key()))->children())
                if (it.value().contains(child->objectName()))
                    order << child->objectName();
            QCOMPARE(order, it.value());
        }
    }

    void theClockPageShowsRealValuesAtStart()
    {
        // Two different times, so that a mix-up of the alarms would show. No time is advanced
        // afterwards: the captions must be right before any tick.
        FormFixture f(at(2026, 12, 16, 9, 41, 7), "[Alarm1]\nTime=06:05\n[Alarm2]\nTime=21:30\n");
        TfrmMain &m = *f.form;
        QCOMPARE(m.lblHourMinute->caption(), QString("09:41"));
        QCOMPARE(m.lblSecond->caption(), QString(":07"));
        QCOMPARE(m.lblDate->caption(), QLocale().toString(QDate(2026, 12, 16), QLocale::LongFormat));
        QCOMPARE(m.lblTimeAlarm1->caption(), QString("06:05"));
        QCOMPARE(m.lblTimeAlarm2->caption(), QString("21:30"));
        // This label is hidden at start, yet its caption must already be filled in.
        QCOMPARE(m.lblVolume->caption(), QString("Vol: 100"));
    }

    // Colours the window must show, read from its rendering. Offscreen there is
    // no desktop scheme, so the system colours are the fixed values written here.
    void pixels_data()
    {
        // The keys to press from the starting page before the picture is taken; empty for the
        // starting page itself.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QColor>("colour");
        // In the gap between the pages, which end at 8 + 481 = 489, and the photograph, which
        // starts at 496.
        QTest::newRow("window") << "" << QPoint(492, 400) << QColor(240, 240, 240);
        // Points on a page are written as the page's origin, (8, 264), plus the place within it.
        QTest::newRow("clock page") << "" << QPoint(8 + 420, 264 + 150) << clMedGray;
        QTest::newRow("clock page bevel, top") << "" << QPoint(8 + 200, 264) << QColor(255, 255, 255);
        // The last row of a page 329 high.
        QTest::newRow("clock page bevel, bottom") << "" << QPoint(8 + 200, 264 + 328) << QColor(160, 160, 160);
        QTest::newRow("top line") << "" << QPoint(8 + 230, 264 + 20) << QColor(109, 109, 109);
        QTest::newRow("bottom line") << "" << QPoint(8 + 420, 264 + 320) << QColor(109, 109, 109);
        QTest::newRow("volume read-out") << "" << QPoint(274, 192) << clMoneyGreen;
        QTest::newRow("brightness read-out") << "" << QPoint(274, 224) << clSkyBlue;
        // The info area is hidden at start, so it takes a key to bring it up.
        QTest::newRow("radio info area") << "R" << QPoint(8 + 420, 264 + 200) << QColor(171, 171, 171);
        QTest::newRow("settings page") << "U" << QPoint(8 + 400, 264 + 100) << clBlack;
        QTest::newRow("weather page") << "RE" << QPoint(8 + 100, 264 + 160) << clSkyBlue;
        // In the sun's middle column and 30 rows down its box, above the row at 72 where the white
        // cloud's box begins.
        QTest::newRow("sun") << "RE" << QPoint(8 + 352 + 52, 264 + 8 + 30) << clYellow;
        QTest::newRow("white cloud") << "RE" << QPoint(8 + 168 + 30, 264 + 72 + 40) << clWhite;
        QTest::newRow("grey cloud") << "RE" << QPoint(8 + 16 + 100, 264 + 40 + 36) << QColor(180, 180, 180);
        QTest::newRow("next-days line") << "RER" << QPoint(8 + 3, 264 + 326) << clSkyBlue;
        // The same point as for the sun. The invalid colour tells pixels() to ask merely that the
        // yellow is gone.
        QTest::newRow("satellite over the sun") << "REL" << QPoint(8 + 404, 264 + 38) << QColor();
    }

    void pixels()
    {
        QFETCH(QString, keys);
        QFETCH(QPoint, point);
        QFETCH(QColor, colour);
        FormFixture f(at(2026, 12, 16, 9, 41, 7));
        TfrmMain &m = *f.form;
        press(m, keys);
        // grab() renders the widget into a picture without the form being shown.
        const QImage shot = m.client->grab().toImage();
        const QColor actual = shot.pixelColor(point);
        // Compared by name, that is as red, green and blue in hex, so that a difference in how the
        // two colours are stored does not count.
        if (colour.isValid())
            QCOMPARE(actual.name(), colour.name());
        else
            QVERIFY2(actual != clYellow, "the satellite picture covers the page");
        // The way through the pages must not have reported an error either.
        QVERIFY(f.errors.isEmpty());
    }

    // Text drawn in the indicator colours: some pixels of the label carry the exact colour.
    void indicatorAndReadOutColours_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("alarm 1, Monday to Saturday") << "lblAlarm1" << clYellow;
        QTest::newRow("alarm 1 time") << "lblTimeAlarm1" << clYellow;
        QTest::newRow("alarm 2, off") << "lblAlarm2" << clGray;
        QTest::newRow("volume read-out") << "lblVolumeControl" << clRed;
        QTest::newRow("brightness read-out") << "lblBrightnessControl" << clNavy;
        QTest::newRow("hours and minutes") << "lblHourMinute" << clTeal;
    }

    void indicatorAndReadOutColours()
    {
        QFETCH(QString, label);
        QFETCH(QColor, colour);
        // Both alarms have the same days, so the enabling alone accounts for the yellow of the one
        // and the grey of the other.
        FormFixture f(at(2026, 12, 16, 9, 41, 7), "[Alarm1]\nEnabled=1\nDays=3\n[Alarm2]\nEnabled=0\nDays=3\n");
        QWidget *w = f.form->findChild<QWidget *>(label);
        // Cut from the client area and not grabbed from the label, so that anything lying over the
        // label would be in the picture. mapTo() turns the label's origin into client coordinates.
        const QImage shot = f.form->client->grab(QRect(w->mapTo(f.form->client, QPoint()), w->size())).toImage();
        int matching = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                matching += shot.pixelColor(x, y) == colour;
        // Smoothed edges of the glyphs blend with the background. Ten pixels of the exact colour
        // are enough to show what the text was drawn in.
        QVERIFY2(matching >= 10, qPrintable(QString("%1 pixels").arg(matching)));
    }

    void bothPicturesDecodeWithLibjpeg_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QSize>("size");
        QTest::newRow("remote") << ":/assets/remote.jpg" << QSize(612, 1440);
        QTest::newRow("satellite") << ":/assets/satellite.jpg" << QSize(290, 229);
    }

    void bothPicturesDecodeWithLibjpeg()
    {
        QFETCH(QString, resource);
        QFETCH(QSize, size);
        FormFixture f(at(2026, 12, 16, 9, 41, 7));   // makes the resources available
        QFile file(resource);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray data = file.readAll();
        QCOMPARE(decodeJpeg(data, resource).size(), size);
        // libjpeg by itself merely warns when the data ends early and fills up the rest of the
        // picture, so the decoder has to turn that into an error.
        QVERIFY_THROWS_EXCEPTION(JpegError, decodeJpeg(data.left(data.size() / 2), resource));
    }

    // The photograph is shrunk while it is decoded; on screen it must look as
    // a smooth scaling of the full-size picture does, pixel for pixel within
    // rounding (a shift of half a pixel at the keys' sharp edges would cost
    // some 70 levels, a blur some 30).
    void thePhotographLooksAsTheFullSizePictureScaled()
    {
        FormFixture f(at(2026, 12, 16, 9, 41, 7));
        TfrmMain &m = *f.form;
        // The key elements lying over the photograph are in this picture too, so they must leave
        // it unchanged.
        const QImage drawn =
            m.client->grab(m.imgRemote->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
        QFile file(":/assets/remote.jpg");
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Decoded at its full 612 by 1440 and then scaled. The aspect ratio is ignored because the
        // element's box, 361 by 585, has a different one.
        const QImage reference = decodeJpeg(file.readAll(), "remote.jpg")
                                     .scaled(361, 585, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QCOMPARE(drawn.size(), reference.size());
        int worst = 0;
        qint64 total = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const QRgb a = drawn.pixel(x, y), b = reference.pixel(x, y);
                // A pixel's difference is that of its worst channel: (10, 20, 30) against (11, 20,
                // 28) gives 2.
                const int d = std::max(
                    {qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))});
                worst = std::max(worst, d);
                total += d;
            }
        }
        const double mean = double(total) / (drawn.width() * drawn.height());
        // Two limits, as each misses what the other finds: a few bad pixels hardly move the mean,
        // while a picture off by 2 throughout would pass the first and fail the second.
        QVERIFY2(worst <= 2 && mean <= 1.0, qPrintable(QString("worst %1, mean %2").arg(worst).arg(mean)));
    }

    void aSmallerWindowScrollsAndKeepsTheContents()
    {
        FormFixture f(at(2026, 12, 16, 9, 41, 7));
        TfrmMain &m = *f.form;
        m.show();
        // Smaller than the contents in both directions, so both scroll bars are needed.
        m.resize(400, 300);
        // A scroll bar counts as visible only in a window that is itself shown, so this comes
        // before the checks.
        QVERIFY(QTest::qWaitForWindowExposed(&m));
        auto *scroller = m.findChild<QScrollArea *>();
        QVERIFY(scroller->horizontalScrollBar()->isVisible());
        QVERIFY(scroller->verticalScrollBar()->isVisible());
        // The contents keep their full size and are scrolled, not squeezed into the smaller
        // window.
        QCOMPARE(m.client->size(), QSize(857, 593));
        QCOMPARE(m.imgPower->geometry(), QRect(533, 61, 57, 31));
    }
};

HP_TEST_MAIN(WindowTest)

} // namespace test_window

#include "test_window.moc"
