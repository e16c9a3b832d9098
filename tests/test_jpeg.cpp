// Decoding JPEG pictures with libjpeg: good pictures, damaged ones, scaling while decoding, one copy per size.
#include "platform/jpegimage.h"
#include "widget_fixture.h"

#include <QBuffer>
#include <QPainter>
#include <QTest>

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

int markerAt(const QByteArray &jpeg, char marker)
{
    return jpeg.indexOf(QByteArray("\xFF", 1) + marker);
}

// Where the entropy-coded data of the (single) scan begins.
int scanStart(const QByteArray &jpeg)
{
    const int sos = markerAt(jpeg, '\xDA');
    const int length = (uchar(jpeg[sos + 2]) << 8) | uchar(jpeg[sos + 3]);
    return sos + 2 + length;
}

bool near(const QColor &a, const QColor &b, int tolerance = 24)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

class TestJpeg : public QObject {
    Q_OBJECT

private slots:
    void decodesAGoodPicture()
    {
        const QImage image = decodeJpeg(fixture::jpegBytes(quarters()), "quarters.jpg");
        QCOMPARE(image.size(), QSize(32, 16));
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
        eoiInScan.replace((scan + good.size()) / 2, 2, QByteArray("\xFF\xD9", 2));
        QByteArray zeroWidth = good;
        const int sof = markerAt(good, '\xC0');
        zeroWidth[sof + 7] = 0;
        zeroWidth[sof + 8] = 0;

        QTest::newRow("empty") << QByteArray();
        QTest::newRow("garbage") << QByteArray("this is not a picture at all, only some text");
        QTest::newRow("header only") << good.left(scan);
        QTest::newRow("cut in the scan") << good.left((scan + good.size()) / 2);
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

    // libjpeg scales by n/8 while decoding: the smallest whole size that
    // covers the box, else full size.
    void decodesStraightToTheSizeThatCoversTheBox_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("decoded");
        QTest::newRow("no box: full size") << QSize(64, 48) << QSize() << QSize(64, 48);
        QTest::newRow("an eighth") << QSize(64, 48) << QSize(8, 6) << QSize(8, 6);
        QTest::newRow("one pixel wider: two eighths") << QSize(64, 48) << QSize(9, 6) << QSize(16, 12);
        QTest::newRow("taller than wide in the box") << QSize(64, 48) << QSize(10, 25) << QSize(40, 30);
        QTest::newRow("seven eighths") << QSize(64, 48) << QSize(50, 40) << QSize(56, 42);
        QTest::newRow("just under full size") << QSize(64, 48) << QSize(60, 47) << QSize(64, 48);
        QTest::newRow("larger than the picture") << QSize(64, 48) << QSize(100, 100) << QSize(64, 48);
        // 20 x 3/8 is 7.5: a scale that leaves part of a pixel is passed over.
        QTest::newRow("part of a pixel") << QSize(20, 16) << QSize(7, 6) << QSize(10, 8);
        QTest::newRow("only full size is whole") << QSize(21, 16) << QSize(3, 2) << QSize(21, 16);
    }

    void decodesStraightToTheSizeThatCoversTheBox()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, box);
        QFETCH(QSize, decoded);
        QCOMPARE(decodeJpeg(fixture::jpegBytes(quarters().scaled(picture)), "p.jpg", box).size(), decoded);
    }

    void scaledDecodingKeepsThePicture()
    {
        const QImage half = decodeJpeg(fixture::jpegBytes(quarters()), "quarters.jpg", QSize(16, 8));
        QCOMPARE(half.size(), QSize(16, 8));
        QCOMPARE(half.format(), QImage::Format_RGB32);
        const std::pair<int, QColor> samples[] = {{1, Qt::red}, {5, Qt::green}, {9, Qt::blue}, {14, Qt::white}};
        for (const auto &[x, colour] : samples)
            QVERIFY2(near(half.pixelColor(x, 4), colour), qPrintable(half.pixelColor(x, 4).name()));
    }

    void jpegImageMakesEachSizeOnce()
    {
        JpegImage picture(fixture::jpegBytes(quarters()), "quarters.jpg");
        QCOMPARE(picture.scaledCount(), 0);
        const QImage first = picture.scaled(QSize(20, 10));
        QCOMPARE(first.size(), QSize(20, 10));
        // The kept copy is handed out again, not a fresh decode.
        QCOMPARE(picture.scaled(QSize(20, 10)).constBits(), first.constBits());
        QCOMPARE(picture.scaledCount(), 1);
        QCOMPARE(picture.scaled(QSize(64, 32)).size(), QSize(64, 32));
        QCOMPARE(picture.scaled(QSize(20, 10)).constBits(), first.constBits());
        QCOMPARE(picture.scaledCount(), 2);
    }

    void jpegImageReportsDamageEachTime()
    {
        JpegImage picture(fixture::jpegBytes(quarters()).left(200), "cut.jpg");
        QVERIFY_THROWS_EXCEPTION(JpegError, picture.scaled(QSize(16, 8)));
        QCOMPARE(picture.scaledCount(), 0);
        QVERIFY_THROWS_EXCEPTION(JpegError, picture.scaled(QSize(16, 8)));
    }
};

QTEST_GUILESS_MAIN(TestJpeg)
#include "test_jpeg.moc"
