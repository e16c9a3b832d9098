// Decoding JPEG pictures with libjpeg: good pictures, damaged ones, shrinking while decoding, one copy per size.
#include "test_main.h"
#include "platform/jpegimage.h"
#include "widget_fixture.h"

#include <QBuffer>
#include <QPainter>
#include <QTest>
#include <algorithm>

namespace test_jpeg {

using platform::JpegError;
using platform::JpegImage;
using platform::decodeJpeg;

namespace {

// A 32 x 16 picture: red, green, blue and white quarters, left to right.
QImage quarters()
{
    QImage image(32, 16, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(0, 0, 8, 16, Qt::red);
    p.fillRect(8, 0, 8, 16, Qt::green);
    p.fillRect(16, 0, 8, 16, Qt::blue);
    p.fillRect(24, 0, 8, 16, Qt::white);
    return image;
}

// Gives the index of the 0xFF byte of the first such marker, or -1 when the bytes hold none.
// Callers add 2 to step over the marker itself.
int markerAt(const QByteArray &jpeg, char marker)
{
    return jpeg.indexOf(QByteArray("\xFF", 1) + marker);
}

// Where the entropy-coded data of the (single) scan begins.
int scanStart(const QByteArray &jpeg)
{
    const int sos = markerAt(jpeg, '\xDA');
    // The segment length is big-endian and counts its own two bytes but not the marker: with the
    // marker at 600 and length bytes 00 0C, the scan data begins at 600 + 2 + 12 = 614. Without
    // the uchar casts a byte of 0x80 or more could turn negative and spoil the sum.
    const int length = (uchar(jpeg[sos + 2]) << 8) | uchar(jpeg[sos + 3]);
    return sos + 2 + length;
}

// Compares channel by channel, since JPEG is lossy and never promises the exact colour back. Alpha
// is left out.
bool near(const QColor &a, const QColor &b, int tolerance = 24)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

// Qt Test runs a slot ending in _data first, then the slot it is named after once for each row,
// where QFETCH reads the columns by name.
class TestJpeg : public QObject {
    Q_OBJECT

private slots:
    void decodesAGoodPicture()
    {
        const QImage image = decodeJpeg(fixture::jpegBytes(quarters()), "quarters.jpg");
        QCOMPARE(image.size(), QSize(32, 16));
        // Each x lies well inside its 8-pixel quarter, away from the edges where compression may
        // mix neighbouring colours.
        const std::pair<int, QColor> samples[] = {
            {3, Qt::red}, {11, Qt::green}, {19, Qt::blue}, {28, Qt::white}};
        for (const auto &[x, colour] : samples) {
            for (int y : {2, 13})
                QVERIFY2(near(image.pixelColor(x, y), colour),
                         qPrintable(QString("%1,%2: %3").arg(x).arg(y).arg(image.pixelColor(x, y).name())));
        }
    }

    void decodesAGreyscalePictureAsColour()
    {
        QImage grey(10, 6, QImage::Format_Grayscale8);
        grey.fill(200);
        // Neither 10 nor 6 is a multiple of the 8-pixel JPEG block, so the padding of the last
        // blocks must not show in the size.
        const QImage image = decodeJpeg(fixture::jpegBytes(grey), "grey.jpg");
        QCOMPARE(image.size(), QSize(10, 6));
        QVERIFY(near(image.pixelColor(5, 3), QColor(200, 200, 200), 4));
    }

    void refusesDamagedData_data()
    {
        QTest::addColumn<QByteArray>("data");
        const QByteArray good = fixture::jpegBytes(quarters());
        const int scan = scanStart(good);

        QByteArray eoiInScan = good;
        // Overwrites two bytes halfway through the scan, so the length stays the same and coded
        // data still follows the early end marker.
        eoiInScan.replace((scan + good.size()) / 2, 2, QByteArray("\xFF\xD9", 2));
        QByteArray zeroWidth = good;
        const int sof = markerAt(good, '\xC0');
        // After the frame marker come two bytes of length, one of precision and two of height,
        // which puts the width at offsets 7 and 8.
        zeroWidth[sof + 7] = 0;
        zeroWidth[sof + 8] = 0;

        QTest::newRow("empty") << QByteArray();
        QTest::newRow("garbage") << QByteArray("this is not a picture at all, only some text");
        QTest::newRow("header only") << good.left(scan);
        QTest::newRow("cut in the scan") << good.left((scan + good.size()) / 2);
        // Every coded byte is still there. libjpeg by itself only warns about a premature end and
        // carries on, so this row needs the decoder to treat that as an error.
        QTest::newRow("end marker missing") << good.left(good.size() - 2);
        QTest::newRow("end marker inside the scan") << eoiInScan;
        QTest::newRow("zero width") << zeroWidth;
    }

    void refusesDamagedData()
    {
        QFETCH(QByteArray, data);
        try {
            decodeJpeg(data, "damaged.jpg");
            QFAIL("no JpegError");
        } catch (const JpegError &e) {
            QVERIFY2(QString(e.what()).contains("damaged.jpg"), e.what());
        }
    }

    // Shrinking happens while decoding; a size larger than the picture either
    // way gets the picture whole, for the caller to enlarge.
    void shrinksWhileDecoding_data()
    {
        QTest::addColumn<QSize>("shrinkTo");
        QTest::addColumn<QSize>("decoded");
        QTest::newRow("no size: full size") << QSize() << QSize(64, 48);
        QTest::newRow("smaller both ways") << QSize(20, 10) << QSize(20, 10);
        QTest::newRow("one pixel") << QSize(1, 1) << QSize(1, 1);
        QTest::newRow("its own size") << QSize(64, 48) << QSize(64, 48);
        // One side too large is enough: 65 exceeds 64, so the height of 10 is ignored too and the
        // result is not 64 x 10.
        QTest::newRow("wider") << QSize(65, 10) << QSize(64, 48);
        QTest::newRow("taller") << QSize(10, 49) << QSize(64, 48);
    }

    void shrinksWhileDecoding()
    {
        QFETCH(QSize, shrinkTo);
        QFETCH(QSize, decoded);
        // scaled() ignores the aspect ratio by default, so 32 x 16 really becomes 64 x 48.
        const QByteArray data = fixture::jpegBytes(quarters().scaled(64, 48));
        QCOMPARE(decodeJpeg(data, "p.jpg", shrinkTo).size(), decoded);
    }

    // The shrunk picture is the one a smooth scaling of the whole decoded
    // picture gives, to within rounding, on sharp edges as on gradients.
    void shrinkingLooksAsSmoothScaling_data()
    {
        QTest::addColumn<QSize>("size");
        // 200 * 361/612 is about 117.97 and 150 * 585/1440 about 60.94, hence 118 x 61.
        QTest::newRow("as the photograph, 361/612 by 585/1440") << QSize(118, 61);
        QTest::newRow("across only") << QSize(77, 150);
        QTest::newRow("down only") << QSize(200, 31);
        QTest::newRow("by halves") << QSize(100, 75);
    }

    void shrinkingLooksAsSmoothScaling()
    {
        QFETCH(QSize, size);
        QImage source(200, 150, QImage::Format_RGB32);
        // Red rises across and blue down as gradients, while green jumps between 20 and 230 in
        // cells 7 wide and 5 high.
        for (int y = 0; y < source.height(); ++y)
            for (int x = 0; x < source.width(); ++x)
                source.setPixel(x, y, qRgb(x, (x / 7 + y / 5) % 2 ? 230 : 20, y * 255 / 149));
        // The temporary painter ends with this statement, so it has let go of the image before the
        // encoding.
        QPainter(&source).fillRect(60, 40, 33, 29, Qt::black);
        const QByteArray data = fixture::jpegBytes(source);

        const QImage shrunk = decodeJpeg(data, "s.jpg", size);
        // Both pictures come from the same JPEG bytes, so compression losses are in both and only
        // the scaling can differ.
        const QImage scaled =
            decodeJpeg(data, "s.jpg").scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QCOMPARE(shrunk.size(), size);
        int worst = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const QRgb a = shrunk.pixel(x, y), b = scaled.pixel(x, y);
                worst = std::max({worst, qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)),
                                  qAbs(qBlue(a) - qBlue(b))});
            }
        QVERIFY2(worst <= 2, qPrintable(QString("worst difference %1").arg(worst)));
    }

    void jpegImageMakesEachSizeOnce()
    {
        JpegImage picture(fixture::jpegBytes(quarters()), "quarters.jpg");
        QCOMPARE(picture.scaledCount(), 0);
        // Holding this copy keeps its pixel buffer alive, so a fresh decode could not land at the
        // same address and equal constBits() proves sharing.
        const QImage first = picture.scaled(QSize(20, 10));
        QCOMPARE(first.size(), QSize(20, 10));
        // The kept copy is handed out again, not a fresh decode.
        QCOMPARE(picture.scaled(QSize(20, 10)).constBits(), first.constBits());
        QCOMPARE(picture.scaledCount(), 1);
        // Larger than the 32 x 16 picture, yet the size asked for comes back, unlike decodeJpeg,
        // which stops at the whole picture.
        QCOMPARE(picture.scaled(QSize(64, 32)).size(), QSize(64, 32));
        QCOMPARE(picture.scaled(QSize(20, 10)).constBits(), first.constBits());
        QCOMPARE(picture.scaledCount(), 2);
    }

    // A picture prepared on another thread is the one made on the spot, and
    // counts once; a size not prepared is made on the spot.
    void jpegImageTakesThePreparedPicture()
    {
        const QByteArray data = fixture::jpegBytes(quarters());
        JpegImage prepared(data, "quarters.jpg");
        prepared.prepare(QSize(20, 10));
        const QImage ready = prepared.scaled(QSize(20, 10));
        QCOMPARE(ready, JpegImage(data, "quarters.jpg").scaled(QSize(20, 10)));
        QCOMPARE(prepared.scaledCount(), 1);
        QCOMPARE(prepared.scaled(QSize(20, 10)).constBits(), ready.constBits());
        prepared.prepare(QSize(20, 10));   // made already: nothing to do
        prepared.prepare(QSize(8, 4));
        QCOMPARE(prepared.scaled(QSize(16, 8)).size(), QSize(16, 8));
        QCOMPARE(prepared.scaled(QSize(8, 4)).size(), QSize(8, 4));
        // 20 x 10, 16 x 8 and 8 x 4: the repeated prepare added nothing.
        QCOMPARE(prepared.scaledCount(), 3);
    }

    void jpegImageReportsDamageOfAPreparedPicture()
    {
        JpegImage picture(fixture::jpegBytes(quarters()).left(200), "cut.jpg");
        // The damage must not throw here; it surfaces in scaled(), on the caller's side.
        picture.prepare(QSize(16, 8));
        QVERIFY_THROWS_EXCEPTION(JpegError, picture.scaled(QSize(16, 8)));
        QCOMPARE(picture.scaledCount(), 0);
        // The first failure does not use up the error, and the failed size was not counted as
        // made.
        QVERIFY_THROWS_EXCEPTION(JpegError, picture.scaled(QSize(16, 8)));
    }

    void jpegImageReportsDamageEachTime()
    {
        JpegImage picture(fixture::jpegBytes(quarters()).left(200), "cut.jpg");
        // No prepare() here, so the failure arises from scaled() alone.
        QVERIFY_THROWS_EXCEPTION(JpegError, picture.scaled(QSize(16, 8)));
        QCOMPARE(picture.scaledCount(), 0);
        QVERIFY_THROWS_EXCEPTION(JpegError, picture.scaled(QSize(16, 8)));
    }
};

HP_TEST_GUILESS_MAIN(TestJpeg)

} // namespace test_jpeg

#include "test_jpeg.moc"
