// Drawing and layout of the passive element kinds: fonts, labels, panels, alignment, shapes, radio frames.
#include "test_main.h"
#include "widget_fixture.h"
#include "platform/fonts.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/radiogroup.h"
#include "platform/shape.h"

namespace test_widgets {

using namespace platform;
using namespace fixture;

// Builds single elements in a host window and checks the geometry they take and the pixels they
// paint. Methods ending in _data supply the rows for the test of the same name. Expected text
// sizes are computed from QFontMetrics, not written as numbers, so they follow the font's
// rendering. Host comes first in each test that uses it: locals are destroyed in reverse order, so
// the elements on the stack leave their parent before the window goes, and Qt does not try to
// delete them as its children.
class TestWidgets : public QObject {
    Q_OBJECT

private slots:
    void fontsAreTheEmbeddedFace_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        QTest::newRow("default") << defaultFont() << 11 << false;
        QTest::newRow("27 bold") << arialFont(27, true) << 27 << true;
        QTest::newRow("96 regular") << arialFont(96, false) << 96 << false;
    }
    void fontsAreTheEmbeddedFace()
    {
        QFETCH(QFont, font);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        // QFontInfo describes the font that was really matched, not the one asked for, so a
        // substituted face or size shows up here.
        const QFontInfo info(font);
        QCOMPARE(info.family(), QString("Liberation Sans"));
        QCOMPARE(info.pixelSize(), pixels);
        QCOMPARE(info.bold(), bold);
    }

    void autoSizedLabelFollowsItsCaption_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QString>("longer");
        QTest::addColumn<QString>("shorter");
        QTest::newRow("time") << arialFont(96, true) << "12:36:59" << "1";
        QTest::newRow("date") << arialFont(29, true) << "Mercredi 18 avril 2012" << "Lundi";
        // The empty caption must give a width of 0 while the height stays one line.
        QTest::newRow("regular") << arialFont(16, false) << "Time left: 120'" << "";
    }
    void autoSizedLabelFollowsItsCaption()
    {
        QFETCH(QFont, font);
        QFETCH(QString, longer);
        QFETCH(QString, shorter);
        Host host;
        Label label(&host.window, "l", QRect(24, 109, 10, 10), "12:36", font, clTeal);
        // Takes effect at once, without the window being shown: the 10 by 10 box becomes the size
        // of the text, with its top left corner kept.
        label.setAutoSize(true);
        const QFontMetrics fm(font);
        QCOMPARE(label.geometry(), QRect(24, 109, fm.horizontalAdvance("12:36"), fm.height()));
        // First a longer text, then a shorter one, so that both growing and shrinking are seen.
        for (const QString &caption : {longer, shorter}) {
            label.setCaption(caption);
            QCOMPARE(label.geometry(), QRect(24, 109, fm.horizontalAdvance(caption), fm.height()));
        }
        // Auto size stays on, so a new font must resize the label too. The halving is in whole
        // pixels: 29 gives 14.
        label.setFont(arialFont(font.pixelSize() / 2, true));
        QCOMPARE(label.height(), QFontMetrics(label.font()).height());
    }

    void fixedLabelKeepsItsSizeAndClips()
    {
        Host host;
        Label label(&host.window, "l", QRect(20, 20, 45, 30), "07", arialFont(37, true), clWhite, clBlack);
        host.show();
        // Far wider than 45 pixels at this font size. Without auto size the box must stay and the
        // text be cut.
        label.setCaption("07:29:59 and more");
        QCOMPARE(label.geometry(), QRect(20, 20, 45, 30));
        // Taken from the window and 35 pixels wider than the label, so that text spilling over the
        // right edge would be seen.
        const QImage around = host.window.grab(QRect(20, 20, 80, 30)).toImage();
        QVERIFY(count(around.copy(0, 0, 45, 30), clWhite) > 0);
        QCOMPARE(count(around.copy(45, 0, 35, 30), clWhite), 0);
        QCOMPARE(around.pixelColor(50, 10), clBtnFace.rgb());
    }

    void centredLabelCentresItsText()
    {
        Host host;
        Label label(&host.window, "l", QRect(0, 0, 210, 24), "Vol: 100", arialFont(21, true), clRed,
                    clMoneyGreen);
        label.setCentred(true);
        host.show();
        // The first and last columns with red ink. In a label 210 wide the last column is 209, so
        // 209 - last is the right margin. The two margins may differ by 2, since glyphs do not
        // fill their advance evenly.
        const auto [first, last] = columnsOf(shot(&label), clRed);
        QVERIFY(first > 0);
        QVERIFY2(qAbs(first - (209 - last)) <= 2, qPrintable(QString("ink %1..%2").arg(first).arg(last)));
        label.setCentred(false);
        QVERIFY(columnsOf(shot(&label), clRed).first <= 2);
    }

    void labelIsOpaque_data()
    {
        QTest::addColumn<bool>("onPanel");
        QTest::addColumn<QColor>("given");
        QTest::addColumn<QColor>("painted");
        // An invalid colour means none was given: the label then takes the colour of what it lies
        // on, the panel here and the window further down.
        QTest::newRow("panel colour") << true << QColor() << clGrayText.rgb();
        QTest::newRow("own colour on a panel") << true << clBlack << clBlack;
        QTest::newRow("window colour") << false << QColor() << clBtnFace.rgb();
        QTest::newRow("own colour on the window") << false << clMoneyGreen << clMoneyGreen;
    }
    void labelIsOpaque()
    {
        QFETCH(bool, onPanel);
        QFETCH(QColor, given);
        QFETCH(QColor, painted);
        Host host;
        Panel panel(&host.window, "p", QRect(10, 10, 200, 100), clGrayText, false);
        QWidget *parent = onPanel ? static_cast<QWidget *>(&panel) : &host.window;
        // Made before the label under the same parent, so it lies beneath it. Its yellow middle is
        // where the label is put, and any gap in the label's background would show it.
        Shape behind(parent, "s", QRect(0, 0, 120, 60), Shape::Kind::Ellipse, clYellow);
        Label label(parent, "l", QRect(10, 10, 100, 40), "@1", arialFont(16, true), clWhite, given);
        host.show();
        QCOMPARE(label.background(), painted);
        const QImage img = shot(&label);
        // The shape behind the label must not show through anywhere.
        QCOMPARE(count(img, clYellow), 0);
        // The last pixel of the 100 by 40 label, far from the start of the text.
        QCOMPARE(img.pixelColor(99, 39), painted);
        QCOMPARE(img.pixelColor(50, 30), painted);
        // A colour changed after the label was shown must appear in the next picture.
        label.setBackground(clRed);
        QCOMPARE(shot(&label).pixelColor(99, 39), clRed);
    }

    void wordWrappedLabelGrowsDownward()
    {
        Host host;
        Label label(&host.window, "l", QRect(0, 32, 97, 10), "Station: Radio Bleue Languedoc Roussilon",
                    arialFont(16, true), clSilver, clBlack);
        // Set before auto size, which acts at once: on an unwrapped label it would take the width
        // of the whole caption and lose the 97 pixels to wrap at.
        label.setWordWrap(true);
        label.setAutoSize(true);
        host.show();
        const int line = QFontMetrics(label.font()).height();
        QCOMPARE(label.width(), 97);
        QCOMPARE(label.pos(), QPoint(0, 32));
        // A range, because where the lines break depends on the width of the glyphs.
        QVERIFY2(label.height() >= 3 * line && label.height() <= 5 * line,
                 qPrintable(QString::number(label.height())));
        // The last line is inside the label, not cut off.
        const QImage img = shot(&label);
        QVERIFY(count(img.copy(0, label.height() - line, 97, line), clSilver) > 0);
    }

    void panelBevel_data()
    {
        QTest::addColumn<bool>("bevel");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("top-left") << true << QPoint(0, 0) << clBtnHighlight.rgb();
        QTest::newRow("top") << true << QPoint(30, 0) << clBtnHighlight.rgb();
        QTest::newRow("left") << true << QPoint(0, 20) << clBtnHighlight.rgb();
        // The two corners where light meets dark, this one and the bottom left, belong to the
        // shadow.
        QTest::newRow("top-right") << true << QPoint(59, 0) << clBtnShadow.rgb();
        QTest::newRow("right") << true << QPoint(59, 20) << clBtnShadow.rgb();
        QTest::newRow("bottom") << true << QPoint(30, 39) << clBtnShadow.rgb();
        QTest::newRow("bottom-left") << true << QPoint(0, 39) << clBtnShadow.rgb();
        // One pixel in from the edge the panel's own colour starts, so the bevel is exactly one
        // pixel wide.
        QTest::newRow("inside corner") << true << QPoint(1, 1) << clMedGray;
        QTest::newRow("inside far corner") << true << QPoint(58, 38) << clMedGray;
        QTest::newRow("no bevel corner") << false << QPoint(0, 0) << clMedGray;
        QTest::newRow("no bevel far corner") << false << QPoint(59, 39) << clMedGray;
    }
    void panelBevel()
    {
        QFETCH(bool, bevel);
        QFETCH(QPoint, at);
        QFETCH(QColor, colour);
        Host host;
        Panel panel(&host.window, "p", QRect(5, 5, 60, 40), clMedGray, bevel);
        host.show();
        // The room for aligned children leaves the bevel free on each side: 60 - 2 = 58 and 40 - 2
        // = 38.
        QCOMPARE(panel.alignRect(), bevel ? QRect(1, 1, 58, 38) : QRect(0, 0, 60, 40));
        QCOMPARE(shot(&panel).pixelColor(at), colour);
    }

    void hiddenAlignedElementsTakeNoRoom()
    {
        Host host;
        // With its bevel the page offers 479 by 327 pixels from (1, 1) to aligned elements.
        Panel page(&host.window, "page", QRect(8, 8, 481, 329), clSkyBlue, true);
        Label nextDays(&page, "next", QRect(1, 309, 479, 19), "Next days", arialFont(16, true), clBlack);
        nextDays.setAlign(Align::Bottom);
        // Hidden before the picture is aligned, so the picture must take the full 327 rows and not
        // the 308 it was made with.
        nextDays.setVisible(false);
        Image sat(&page, "sat", QRect(1, 1, 479, 308));
        sat.setAlign(Align::Client);
        host.show();
        QCOMPARE(sat.geometry(), QRect(1, 1, 479, 327));
        // Showing the line takes its 19 rows back from the picture: 327 - 19 = 308, and the line
        // starts at 309.
        nextDays.setVisible(true);
        QCOMPARE(nextDays.geometry(), QRect(1, 309, 479, 19));
        QCOMPARE(sat.geometry(), QRect(1, 1, 479, 308));
        nextDays.toggle();
        QCOMPARE(sat.geometry(), QRect(1, 1, 479, 327));
        // Resizing the parent lays its children out again: 200 less the two bevel rows is 198.
        page.resize(481, 200);
        QCOMPARE(sat.geometry(), QRect(1, 1, 479, 198));
    }

    void edgeAlignedElementsStackInCreationOrder()
    {
        Host host;
        Panel area(&host.window, "area", QRect(376, 48, 105, 257), clAppWorkSpace, false);
        // Both top labels start at the same place, as do both bottom ones, so their coordinates
        // cannot settle the order. The one made first lies at the edge and the next one further
        // in.
        Label top1(&area, "top1", QRect(0, 0, 30, 10), "Preset: SL", arialFont(16, true), clSilver);
        Label top2(&area, "top2", QRect(0, 0, 30, 10), "second", arialFont(13, true), clSilver);
        Label bottom1(&area, "bottom1", QRect(0, 238, 30, 10), "Time left: 60'", arialFont(16, true), clBlue);
        Label bottom2(&area, "bottom2", QRect(0, 238, 30, 10), "above it", arialFont(13, true), clBlue);
        for (Label *l : {&top1, &top2})
            l->setAlign(Align::Top);
        for (Label *l : {&bottom1, &bottom2})
            l->setAlign(Align::Bottom);
        // Aligned and auto-sized at once, a label takes its width from the parent, 105, and its
        // height from the font.
        for (Label *l : {&top1, &top2, &bottom1, &bottom2})
            l->setAutoSize(true);
        const int h16 = QFontMetrics(arialFont(16, true)).height();
        const int h13 = QFontMetrics(arialFont(13, true)).height();
        QCOMPARE(top1.geometry(), QRect(0, 0, 105, h16));
        QCOMPARE(top2.geometry(), QRect(0, h16, 105, h13));
        // Bottom labels are reckoned upwards from the area's height of 257: the first ends there,
        // the second ends where the first begins.
        QCOMPARE(bottom1.geometry(), QRect(0, 257 - h16, 105, h16));
        QCOMPARE(bottom2.geometry(), QRect(0, 257 - h16 - h13, 105, h13));

        // Only the height follows the text of a top-aligned label.
        top1.setCaption("P");
        QCOMPARE(top1.width(), 105);
        // A taller first label must push the one below it down.
        top1.setFont(arialFont(32, true));
        QCOMPARE(top2.y(), QFontMetrics(arialFont(32, true)).height());

        // Hiding the outer label lets the inner one move to the edge, at the top here and at the
        // bottom below.
        top1.setVisible(false);
        QCOMPARE(top2.y(), 0);
        bottom1.setVisible(false);
        QCOMPARE(bottom2.geometry(), QRect(0, 257 - h13, 105, h13));
    }

    void radioItemsFollowTheGroupFormula()
    {
        Host host;
        const QStringList days{"Run Once", "Run on Saturday and Sunday", "Run on Monday to Friday",
                               "Run on Monday to Saturday", "Run All days"};
        RadioGroup group(&host.window, "g", QRect(8, 96, 465, 249), QString(), days, arialFont(27, true),
                         RadioGroup::Frame::Flat, clBlack, clWhite);
        host.show();
        const int textH = QFontMetrics(arialFont(27, true)).height();
        // What is left for the items after the caption line, which counts even with an empty
        // caption, and 5 pixels. With a text height of 31 this is 249 - 31 - 5 = 213: five items
        // of 42 with 3 over, of which 1 goes above the first, so that it starts at 31 + 1 + 1 =
        // 33.
        const int spread = 249 - textH - 5;
        // The search goes through all levels, so a count of five also shows that neither the group
        // nor its items hold further widgets. Children come in the order of their making, which
        // lets items[i] be compared with itemRect(i).
        const QList<QWidget *> items = group.findChildren<QWidget *>();
        QCOMPARE(items.size(), 5);
        for (int i = 0; i < 5; ++i) {
            const QRect expected(8, textH + 1 + (spread % 5) / 2 + i * (spread / 5), 455, spread / 5);
            QCOMPARE(group.itemRect(i), expected);
            QCOMPARE(items[i]->geometry(), expected);
        }
    }

    void etchedFrameRunsThroughTheCaption()
    {
        Host host;
        RadioGroup group(&host.window, "g", QRect(16, 16, 145, 235), " State ", {"a", "b"}, defaultFont(),
                         RadioGroup::Frame::Etched, clBtnFace, clWindowText);
        host.show();
        const QImage img = shot(&group);
        const QFontMetrics fm(defaultFont());
        // The frame's top line runs at half the caption's height, not at the top of the group.
        const int top = fm.height() / 2 - 1;
        const int captionEnd = 8 + fm.horizontalAdvance(" State ");
        // An etched line is two pixels, shadow and then highlight. The left edge is read 40 rows
        // below the top line, clear of the caption.
        QCOMPARE(img.pixelColor(0, top + 40), clBtnShadow.rgb());
        QCOMPARE(img.pixelColor(1, top + 40), clBtnHighlight.rgb());
        QCOMPARE(img.pixelColor(2, top + 40), clBtnFace.rgb());
        // Four columns past the end of the caption, where the top line is no longer covered by it.
        QCOMPARE(img.pixelColor(captionEnd + 4, top), clBtnShadow.rgb());
        QCOMPARE(img.pixelColor(captionEnd + 4, top + 1), clBtnHighlight.rgb());
        QCOMPARE(img.pixelColor(captionEnd + 4, top - 1), clBtnFace.rgb());
        // The right and bottom lines end on the group's last column and row, 144 and 234.
        QCOMPARE(img.pixelColor(143, 100), clBtnShadow.rgb());
        QCOMPARE(img.pixelColor(144, 100), clBtnHighlight.rgb());
        QCOMPARE(img.pixelColor(70, 233), clBtnShadow.rgb());
        QCOMPARE(img.pixelColor(70, 234), clBtnHighlight.rgb());
        // The caption's leading space covers the line; the caption's ink is drawn.
        QCOMPARE(img.pixelColor(9, top), clBtnFace.rgb());
        const auto ink = inkColumns(img, 0, fm.height());
        // The spaces around the caption keep its ink strictly inside the part of the line it
        // covers.
        QVERIFY(ink.first > 8 && ink.second < captionEnd);
    }

    void flatFrameIsOneLine()
    {
        Host host;
        RadioGroup group(&host.window, "g", QRect(8, 8, 200, 120), QString(), {"a"}, arialFont(27, true),
                         RadioGroup::Frame::Flat, clBlack, clWhite);
        host.show();
        const QImage img = shot(&group);
        // The line stays at half the text height though this group has no caption.
        const int top = QFontMetrics(arialFont(27, true)).height() / 2 - 1;
        QCOMPARE(img.pixelColor(50, top - 1), clBlack);
        QCOMPARE(img.pixelColor(50, top), clWindowFrame.rgb());
        QCOMPARE(img.pixelColor(50, top + 1), clBlack);
        QCOMPARE(img.pixelColor(0, 60), clWindowFrame.rgb());
        QCOMPARE(img.pixelColor(199, 60), clWindowFrame.rgb());
        // Black right beside the frame column at 199 shows the line to be a single pixel.
        QCOMPARE(img.pixelColor(198, 60), clBlack);
        QCOMPARE(img.pixelColor(50, 119), clWindowFrame.rgb());
    }

    void shapes_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("extent");   // outline's outermost pixels
        const int circle = int(Shape::Kind::Circle), ellipse = int(Shape::Kind::Ellipse);
        // A circle takes the shorter side of its box as its diameter and is centred along the
        // longer one: (121 - 105) / 2 = 8 rows down here, (60 - 40) / 2 = 10 columns in for the
        // next.
        QTest::newRow("circle in a tall box") << circle << QSize(105, 121) << QRect(0, 8, 105, 105);
        QTest::newRow("circle in a wide box") << circle << QSize(60, 40) << QRect(10, 0, 40, 40);
        QTest::newRow("ellipse") << ellipse << QSize(217, 81) << QRect(0, 0, 217, 81);
    }
    void shapes()
    {
        QFETCH(int, kind);
        QFETCH(QSize, size);
        QFETCH(QRect, extent);
        Host host;
        Panel page(&host.window, "page", QRect(0, 0, 300, 200), clSkyBlue, false);
        Shape shape(&page, "s", QRect(QPoint(8, 8), size), Shape::Kind(kind), clYellow);
        host.show();
        const QImage img = shot(&shape);
        // The outline touches the extent at the middle of each side, so these lines through the
        // centre are where it is looked for.
        const QPoint c = extent.center();
        QCOMPARE(img.pixelColor(c), clYellow);
        QCOMPARE(img.pixelColor(c.x(), extent.top()), clBlack);
        QCOMPARE(img.pixelColor(c.x(), extent.bottom()), clBlack);
        QCOMPARE(img.pixelColor(extent.left(), c.y()), clBlack);
        QCOMPARE(img.pixelColor(extent.right(), c.y()), clBlack);
        // Looked at only where the box has room beyond the figure. The circle in the tall box
        // leaves rows 0 to 7 above it; the other two figures start at row 0 and have nothing to
        // read there.
        if (extent.top() > 0)
            QCOMPARE(img.pixelColor(c.x(), extent.top() - 1), clSkyBlue);
        if (extent.bottom() < size.height() - 1)
            QCOMPARE(img.pixelColor(c.x(), extent.bottom() + 1), clSkyBlue);
        // Outside the figure the page shows through.
        QCOMPARE(img.pixelColor(extent.topLeft()), clSkyBlue);
        // A round figure does not reach the corners of its extent, so the page's colour must be
        // there.
        QCOMPARE(img.pixelColor(extent.bottomRight()), clSkyBlue);
    }

};

HP_TEST_MAIN(TestWidgets)

} // namespace test_widgets

#include "test_widgets.moc"
