// The shipped artwork: picture formats and sizes, keys under their zones, glyph and icon palettes.
#include "test_main.h"
#include <QColor>
#include <QFile>
#include <QImage>
#include <QRect>
#include <QSet>
#include <QTest>

namespace test_artwork {

namespace {

// Returns an empty array if the file can't be opened. Callers must check for that, or for the null
// image that decoding it gives.
QByteArray resource(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// The defaults stand when no frame header is found, so broken data reads as neither baseline nor
// progressive, with size 0 by 0.
struct JpegFrame {
    bool baseline = false;
    bool progressive = false;
    int width = 0, height = 0, components = 0;
};

// Walks the JPEG markers up to the start of the scan and reports the frame header.
JpegFrame jpegFrame(const QByteArray &data)
{
    JpegFrame frame;
    // `char` may be signed, and 0xFF would then compare as -1.
    auto byte = [&](int i) { return static_cast<unsigned char>(data.at(i)); };
    if (data.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8)
        return frame;
    int i = 2;
    // Each segment is 0xFF, a marker byte and a two-byte big-endian length. The bound keeps these
    // four bytes readable, and the walk stops at the first position that doesn't hold a marker.
    while (i + 4 <= data.size() && byte(i) == 0xFF) {
        const int marker = byte(i + 1);
        const int length = byte(i + 2) << 8 | byte(i + 3);
        // Compressed data follows the start of scan, so the walk by lengths can't go on past it.
        if (marker == 0xDA)
            break;
        // 0xC0 to 0xCF are frame headers except for three: C4 defines Huffman tables, C8 is
        // reserved and CC defines arithmetic conditioning. The last byte read below is at `i + 9`,
        // hence the check for `i + 10`.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC
            && i + 10 <= data.size()) {
            frame.baseline = marker == 0xC0;
            frame.progressive = marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
            frame.height = byte(i + 5) << 8 | byte(i + 6);
            frame.width = byte(i + 7) << 8 | byte(i + 8);
            frame.components = byte(i + 9);
        }
        // The length counts its own two bytes but not the marker's two. A segment at 2 with length
        // 16 is followed by the next one at 20.
        i += 2 + length;
    }
    return frame;
}

int luminance(QRgb c)
{
    // The weights add up to 1000, so the result stays within 0 to 255.
    return (299 * qRed(c) + 587 * qGreen(c) + 114 * qBlue(c)) / 1000;
}

// The strongest change of brightness across 4 pixels, for steps centred on
// `line` from `from` to `to` (both included): a key's outline shows as one.
int strongestStep(const QImage &photo, QPoint from, QPoint to)
{
    // A step of -1, 0 or 1 on each axis. The two ends must share a row or a column, or lie on an
    // exact diagonal; otherwise the loop would step past `to` and not end.
    const QPoint unit((to.x() > from.x()) - (to.x() < from.x()), (to.y() > from.y()) - (to.y() < from.y()));
    int best = 0;
    for (QPoint p = from;; p += unit) {
        // Reads two pixels beyond either end of the line, so these must lie inside the photograph
        // as well.
        best = qMax(best, qAbs(luminance(photo.pixel(p + 2 * unit)) - luminance(photo.pixel(p - 2 * unit))));
        if (p == to)
            break;
    }
    return best;
}

QSet<QRgb> coloursIn(const QImage &img, const QRect &area)
{
    // The mask drops the alpha byte that `pixel()` returns, so the set compares directly with the
    // constants below, which have none.
    QSet<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            colours.insert(img.pixel(x, y) & 0xFFFFFF);
    return colours;
}

constexpr QRgb Olive = 0x808000, Purple = 0x800080, Grey = 0x808080, White = 0xFFFFFF;
constexpr QRgb Red = 0xFF0000, Black = 0x000000, Yellow = 0xFFFF00, Cyan = 0x00FFFF;
constexpr QRgb Blue = 0x0000FF;

} // namespace

class TestArtwork : public QObject {
    Q_OBJECT

private slots:
    void picturesAreBaselineJpegs_data();
    void picturesAreBaselineJpegs();
    void keyFacesFillTheirZones_data();
    void keyFacesFillTheirZones();
    void glyphs_data();
    void glyphs();
    void icon();
};

void TestArtwork::picturesAreBaselineJpegs_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("remote photograph") << ":/assets/remote.jpg" << QSize(612, 1440);
    QTest::newRow("satellite picture") << ":/assets/satellite.jpg" << QSize(290, 229);
}

void TestArtwork::picturesAreBaselineJpegs()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const QByteArray data = resource(path);
    QVERIFY2(!data.isEmpty(), qPrintable(path));

    // The header is read by hand because the decoded image no longer tells whether the file was
    // baseline or progressive.
    const JpegFrame frame = jpegFrame(data);
    QVERIFY(frame.baseline);
    QVERIFY(!frame.progressive);
    QCOMPARE(QSize(frame.width, frame.height), size);
    QCOMPARE(frame.components, 3);

    const QImage decoded = QImage::fromData(data, "JPEG");
    QCOMPARE(decoded.size(), size);
    // Three components alone don't prove colour: a grey picture can be stored that way too.
    QVERIFY(!decoded.isGrayscale());
}

// Each zone, in photograph pixels: on the zone's two centre lines, a key's
// outline must cross near each of the zone's four edges.
void TestArtwork::keyFacesFillTheirZones_data()
{
    QTest::addColumn<QRect>("zone");
    // Both corners belong to the zone: POWER spans 63 to 159, a width of 97.
    auto area = [](int l, int t, int r, int b) { return QRect(QPoint(l, t), QPoint(r, b)); };
    QTest::newRow("POWER") << area(63, 130, 159, 207);
    QTest::newRow("UP") << area(203, 276, 381, 357);
    QTest::newRow("LEFT") << area(134, 357, 212, 510);
    QTest::newRow("ENTER") << area(244, 372, 349, 492);
    QTest::newRow("RIGHT") << area(378, 357, 456, 510);
    QTest::newRow("DOWN") << area(203, 512, 381, 593);
    QTest::newRow("RETURN") << area(73, 578, 149, 660);
    QTest::newRow("STOP") << area(444, 576, 520, 657);
}

void TestArtwork::keyFacesFillTheirZones()
{
    QFETCH(QRect, zone);
    const QImage photo = QImage::fromData(resource(":/assets/remote.jpg"), "JPEG");
    QVERIFY(!photo.isNull());
    // The arcs' slanted sides sit inside their zone's corners, so allow some slack.
    constexpr int Slack = 16;
    // In units of `luminance()`, whose whole range is 255.
    constexpr int OutlineStep = 30;
    const QPoint c = zone.center();
    // Each line crosses one edge at a right angle, through the zone's centre. For POWER, with its
    // centre at (111, 168), the left one runs from (47, 168) to (79, 168).
    const struct {
        const char *side;
        QPoint from, to;
    } sides[] = {
        {"left", {zone.left() - Slack, c.y()}, {zone.left() + Slack, c.y()}},
        {"right", {zone.right() - Slack, c.y()}, {zone.right() + Slack, c.y()}},
        {"top", {c.x(), zone.top() - Slack}, {c.x(), zone.top() + Slack}},
        {"bottom", {c.x(), zone.bottom() - Slack}, {c.x(), zone.bottom() + Slack}},
    };
    for (const auto &s : sides) {
        const int step = strongestStep(photo, s.from, s.to);
        QVERIFY2(step >= OutlineStep, qPrintable(QString("no key outline near the %1 edge (strongest step %2)")
                                                     .arg(s.side)
                                                     .arg(step)));
    }
}

void TestArtwork::glyphs_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QRgb>("background");
    // Colours that must occur in the enabled image; others may occur as well.
    QTest::addColumn<QList<QRgb>>("figure");
    QTest::newRow("RETURN") << ":/glyphs/return.bmp" << Olive << QList<QRgb>{Red, Black};
    QTest::newRow("DOWN") << ":/glyphs/down.bmp" << Olive << QList<QRgb>{Red, Black};
    QTest::newRow("LEFT") << ":/glyphs/left.bmp" << Olive << QList<QRgb>{Red, Black};
    QTest::newRow("ENTER") << ":/glyphs/enter.bmp" << Purple << QList<QRgb>{Red, Black};
    QTest::newRow("RIGHT") << ":/glyphs/right.bmp" << Olive << QList<QRgb>{Red, Black};
    QTest::newRow("UP") << ":/glyphs/up.bmp" << Olive << QList<QRgb>{Red, Black};
    QTest::newRow("STOP") << ":/glyphs/stop.bmp" << Olive << QList<QRgb>{Black, Cyan, White};
    QTest::newRow("POWER") << ":/glyphs/power.bmp" << Purple << QList<QRgb>{Yellow, Black};
}

void TestArtwork::glyphs()
{
    QFETCH(QString, path);
    QFETCH(QRgb, background);
    QFETCH(QList<QRgb>, figure);
    const QImage glyph(path);
    QVERIFY2(!glyph.isNull(), qPrintable(path));
    QCOMPARE(glyph.size(), QSize(32, 16));
    // `colorCount()` is 0 for an image without a palette, so the first half demands an indexed
    // bitmap and the second limits it to 16 entries.
    QVERIFY(glyph.colorCount() > 0 && glyph.colorCount() <= 16);
    // The button takes the bottom-left pixel's colour as transparent.
    QCOMPARE(glyph.pixel(0, 15) & 0xFFFFFF, background);

    // Two 16 by 16 images side by side: enabled on the left, disabled on the right.
    const QRect enabled(0, 0, 16, 16), disabled(16, 0, 16, 16);
    const QSet<QRgb> lit = coloursIn(glyph, enabled);
    for (QRgb c : figure)
        QVERIFY2(lit.contains(c), qPrintable(QString::number(c, 16)));
    // The background of the other group of buttons must not turn up here: no purple on an olive
    // glyph, no olive on a purple one.
    QVERIFY(!lit.contains(background == Olive ? Purple : Olive));

    // Compared as a whole set, so a colour left over from the enabled image fails, as does a
    // missing grey or white.
    QCOMPARE(coloursIn(glyph, disabled), (QSet<QRgb>{background, Grey, White}));
    // The disabled image outlines the same figure: its grey lies on it.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if ((glyph.pixel(16 + x, y) & 0xFFFFFF) == Grey)
                QVERIFY2((glyph.pixel(x, y) & 0xFFFFFF) != background,
                         qPrintable(QString("grey at %1,%2 off the figure").arg(x).arg(y)));
}

void TestArtwork::icon()
{
    const QImage icon(":/assets/harlonpell.png");
    QCOMPARE(icon.size(), QSize(32, 32));
    QVERIFY(icon.colorCount() > 0 && icon.colorCount() <= 16);
    for (int i = 0; i < 32; ++i) {
        // One pass covers all four edges; the corners are simply checked twice.
        for (QPoint p : {QPoint(i, 0), QPoint(i, 31), QPoint(0, i), QPoint(31, i)})
            QCOMPARE(icon.pixel(p) & 0xFFFFFF, Red);
    }
    // Ground split on the diagonal: white above it, a grey below, globe between.
    QCOMPARE(icon.pixel(3, 3) & 0xFFFFFF, White);
    const QColor below = icon.pixelColor(28, 28);
    // Equal channels make it a grey, and the limits on the next line rule out black and white.
    QVERIFY(below.red() == below.green() && below.green() == below.blue());
    QVERIFY(below.red() > 0 && below.red() < 255);
    // Only the middle 16 by 16 pixels, columns and rows 8 to 23, so the border and the corners of
    // the ground can't supply the colours.
    const QSet<QRgb> globe = coloursIn(icon, QRect(8, 8, 16, 16));
    QVERIFY(globe.contains(Blue));
    QVERIFY(globe.contains(Olive));
}

HP_TEST_GUILESS_MAIN(TestArtwork)

} // namespace test_artwork

#include "test_artwork.moc"
