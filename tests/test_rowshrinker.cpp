// Shrinking rows by area averaging: exact weights at the borders of the output pixels.
#include "test_main.h"
#include "platform/rowshrinker.h"

#include <QTest>
#include <algorithm>

namespace test_rowshrinker {

using platform::RowShrinker;

class TestRowShrinker : public QObject {
    Q_OBJECT

    // Shrinks a picture of grey levels given row by row.
    static QImage shrink(const QList<QList<int>> &rows, QSize output)
    {
        RowShrinker shrinker(QSize(int(rows[0].size()), int(rows.size())), output);
        for (const QList<int> &row : rows) {
            auto *pixels = reinterpret_cast<QRgb *>(shrinker.nextRow());
            for (int level : row)
                *pixels++ = qRgb(level, level, 255 - level);
            shrinker.addRow();
        }
        return shrinker.result();
    }

private slots:
    void averagesTheAreaEachPixelCovers_data()
    {
        QTest::addColumn<QList<QList<int>>>("rows");
        QTest::addColumn<QSize>("output");
        QTest::addColumn<QList<int>>("expected");   // grey levels, row after row
        QTest::newRow("same size") << QList<QList<int>>{{0, 90, 255}} << QSize(3, 1) << QList<int>{0, 90, 255};
        QTest::newRow("halves") << QList<QList<int>>{{0, 100, 200, 255}} << QSize(2, 1) << QList<int>{50, 228};
        // Three into two: the middle pixel gives half of itself to each side.
        QTest::newRow("thirds across") << QList<QList<int>>{{0, 90, 180}} << QSize(2, 1) << QList<int>{30, 150};
        QTest::newRow("thirds down") << QList<QList<int>>{{0}, {90}, {180}} << QSize(1, 2) << QList<int>{30, 150};
        QTest::newRow("all to one") << QList<QList<int>>{{10, 20}, {30, 40}} << QSize(1, 1) << QList<int>{25};
        QTest::newRow("five into three, both ways")
            << QList<QList<int>>{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 250, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}
            << QSize(3, 3) << QList<int>{0, 0, 0, 0, 90, 0, 0, 0, 0};
        // Each of 9000 pixels weighs less than the smallest weight step.
        QList<int> wide(9000, 0);
        std::fill(wide.begin() + 4500, wide.end(), 200);
        QTest::newRow("many into one") << QList<QList<int>>{wide} << QSize(1, 1) << QList<int>{100};
        QTest::newRow("white stays white") << QList<QList<int>>{{255, 255, 255}, {255, 255, 255}} << QSize(2, 1)
                                           << QList<int>{255, 255};
    }

    void averagesTheAreaEachPixelCovers()
    {
        QFETCH(QList<QList<int>>, rows);
        QFETCH(QSize, output);
        QFETCH(QList<int>, expected);
        const QImage result = shrink(rows, output);
        QCOMPARE(result.size(), output);
        QList<int> levels;
        for (int y = 0; y < output.height(); ++y)
            for (int x = 0; x < output.width(); ++x) {
                const QRgb p = result.pixel(x, y);
                QCOMPARE(qRed(p), qGreen(p));
                QVERIFY(qAbs(qBlue(p) - (255 - qRed(p))) <= 1);   // the channels are kept apart
                levels << qRed(p);
            }
        QCOMPARE(levels, expected);
    }
};

HP_TEST_GUILESS_MAIN(TestRowShrinker)

} // namespace test_rowshrinker

#include "test_rowshrinker.moc"
