// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/axes.h"
#include "plot/plot_state.h"
#include "surface/qimage_surface.h"
#include "surface_drawing.h"

#include <QtTest>

#include <limits>

namespace {

using namespace surface_test;

// Draws on the bitmap surface, reads its image back and checks single pixels, counts or whole
// pictures. Width-1 lines are held to an exact pixel count and exact ends, width-2 strokes to
// their ends, their thickness and a bound on how far pixels stray. Further tests draw the plot's
// axes, run lines out to the 32-bit limits, and check that kept images stay apart and that changes
// are reported. Each test builds its own surfaces, so no drawing carries over from one to the
// next.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// Distance of a pixel's centre from the infinite line through a segment.
double distanceFromLine(QPoint p, QLineF line)
{
    // The cross product of the line's direction and the vector to the pixel, divided by the
    // direction's length. A zero-length line gives 0/0, which is NaN, and every comparison with it
    // is false, so callers with such a line need another condition.
    const QPointF d = line.p2() - line.p1();
    const QPointF v = QPointF(p) - line.p1();
    return std::abs(d.x() * v.y() - d.y() * v.x()) / std::hypot(d.x(), d.y());
}

// Lines running every way, for the tests of both pen widths.
void addLinesEveryWay()
{
    // The column has to exist before any row is added, so a caller adds its own rows after this
    // call.
    QTest::addColumn<QLine>("line");
    QTest::newRow("right") << QLine(10, 20, 30, 20);
    QTest::newRow("left") << QLine(30, 20, 10, 20);
    QTest::newRow("down") << QLine(20, 10, 20, 30);
    QTest::newRow("up") << QLine(20, 30, 20, 10);
    QTest::newRow("shallow, right and down") << QLine(5, 5, 40, 17);
    QTest::newRow("steep, left and up") << QLine(40, 45, 31, 3);
}

}  // namespace

// Qt Test runs each private slot as a test; a slot with the same name plus _data supplies its
// rows, and the test runs once for each row.
class TestQImageSurface : public QObject {
    Q_OBJECT

private slots:
    // A width-1 line paints its start pixel and stops one short of its end,
    // whichever way it runs.
    void thinLineEndPixel_data()
    {
        addLinesEveryWay();
        QTest::newRow("diagonal, left and down") << QLine(40, 5, 5, 40);
        QTest::newRow("one pixel long") << QLine(7, 7, 8, 7);
    }

    void thinLineEndPixel()
    {
        QFETCH(QLine, line);
        plot::QImageSurface surface(QSize(50, 50));
        drawLine(surface, 1, line);
        const auto pixels = painted(surface.image());
        // One pixel is due for each step along the longer axis: from (5, 5) to (40, 17) that is
        // max(35, 12) = 35 pixels, the start counted and the end not.
        const int length = std::max(std::abs(line.dx()), std::abs(line.dy()));
        QCOMPARE(pixels.size(), length);
        QVERIFY(pixels.contains(line.p1()));
        QVERIFY(!pixels.contains(line.p2()));
        for (const QPoint& p : pixels)
            QVERIFY2(distanceFromLine(p, QLineF(line)) <= 0.71, qPrintable(QString("(%1,%2)").arg(p.x()).arg(p.y())));
    }

    void zeroLengthThinLinePaintsNothing()
    {
        plot::QImageSurface surface(QSize(10, 10));
        drawLine(surface, 1, QLine(4, 4, 4, 4));
        QVERIFY(painted(surface.image()).isEmpty());
    }

    // The frame at scale 20: axes from 10 to H - 11, ticks six pixels long.
    void axesOnTheBitmap()
    {
        plot::QImageSurface surface(QSize(232, 225));
        plot::PlotState s;
        plot::drawAxes(s, surface, 232, 225, "20");
        const QImage& image = surface.image();

        // Each pair straddles one end of an axis. The vertical axis stands in column 232 / 2 = 116
        // and covers rows 10 to 225 - 11 = 214; the horizontal one lies on row 225 / 2 = 112,
        // rounded down, and covers columns 10 to 232 - 11 = 221.
        QCOMPARE(image.pixel(116, 9), kWhitePixel);
        QCOMPARE(image.pixel(116, 10), kBlackPixel);
        QCOMPARE(image.pixel(116, 214), kBlackPixel);
        QCOMPARE(image.pixel(116, 215), kWhitePixel);
        QCOMPARE(image.pixel(9, 112), kWhitePixel);
        QCOMPARE(image.pixel(10, 112), kBlackPixel);
        QCOMPARE(image.pixel(221, 112), kBlackPixel);
        QCOMPARE(image.pixel(222, 112), kWhitePixel);

        // Ticks at -5, 1 and 5 units from the centre: 116 - 100, 116 + 20 and 116 + 100. The whole
        // column is scanned, so a stray black pixel above or below the tick fails as well.
        for (int column : {16, 136, 216}) {
            QList<int> rows;
            for (int y = 0; y < image.height(); ++y)
                if (image.pixel(column, y) == kBlackPixel)
                    rows.append(y);
            QCOMPARE(rows, (QList<int>{109, 110, 111, 112, 113, 114}));
        }
    }

    void axesTwiceGiveTheSamePicture()
    {
        plot::QImageSurface surface(QSize(232, 232));
        plot::PlotState s;
        plot::drawAxes(s, surface, 232, 232, "5");
        const QImage once = surface.image().copy();
        // The second drawing must remove this diagonal, and must not depend on what the first left
        // in the shared PlotState.
        drawLine(surface, 2, QLine(0, 0, 231, 231));
        plot::drawAxes(s, surface, 232, 232, "5");
        QCOMPARE(surface.image(), once);
    }

    // A width-2 stroke covers both of its end points and is two pixels thick.
    void strokeCoversItsEnds_data()
    {
        addLinesEveryWay();
        QTest::newRow("zero length") << QLine(25, 25, 25, 25);
        QTest::newRow("at the corner") << QLine(0, 0, 0, 49);
    }

    void strokeCoversItsEnds()
    {
        QFETCH(QLine, line);
        plot::QImageSurface surface(QSize(50, 50));
        surface.setPenColor(plot::kRed);
        drawLine(surface, 2, line);
        const QImage& image = surface.image();
        QCOMPARE(image.pixel(line.p1()), kRedPixel);
        QCOMPARE(image.pixel(line.p2()), kRedPixel);
        // Near the ends the cap reaches past the segment, hence the allowance of 3 around each
        // end. For the zero-length row the distance is NaN, so that allowance alone decides.
        for (const QPoint& p : painted(image))
            QVERIFY(distanceFromLine(p, QLineF(line)) <= 2.0 || (p - line.p1()).manhattanLength() <= 3
                    || (p - line.p2()).manhattanLength() <= 3);
    }

    void strokeIsTwoPixelsThick()
    {
        plot::QImageSurface surface(QSize(50, 50));
        // The strokes are placed so that each count meets one of them: column 20 misses the
        // upright stroke at 40, and row 30 lies below the level one at 20.
        drawLine(surface, 2, QLine(10, 20, 30, 20));
        drawLine(surface, 2, QLine(40, 5, 40, 45));
        int across = 0;
        for (int y = 0; y < 50; ++y)
            across += surface.image().pixel(20, y) != kWhitePixel;
        QCOMPARE(across, 2);
        across = 0;
        for (int x = 0; x < 50; ++x)
            across += surface.image().pixel(x, 30) != kWhitePixel;
        QCOMPARE(across, 2);
    }

    // A vertex at the 32-bit limit: the visible part of the line to it runs
    // the right way, to the bitmap's edge, as the same line to a nearer point.
    void linesToTheLimitAreClipped_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QLine>("far");
        QTest::addColumn<QLine>("near");
        QTest::newRow("stroke straight down") << 2 << QLine(116, 116, 116, kMax) << QLine(116, 116, 116, 400);
        // From 116 to kMin is -2147483764, which does not fit in 32 bits, so this row also catches
        // a difference taken in plain int.
        QTest::newRow("stroke straight up") << 2 << QLine(116, 116, 116, kMin) << QLine(116, 116, 116, -400);
        // The near point must itself be very far off. From either start the line drifts by less
        // than a thousandth of a pixel over the visible rows and comes in at column 120; from
        // (100, -400) it would cross row 0 at about 115.5 and give another picture.
        QTest::newRow("stroke in from above")
            << 2 << QLine(100, kMin, 120, 116) << QLine(100, 116 - 2000000 * 136, 120, 116);
        QTest::newRow("thin line left") << 1 << QLine(116, 116, kMin, 116) << QLine(116, 116, -400, 116);
        QTest::newRow("thin diagonal to the corner")
            << 1 << QLine(0, 0, kMax, kMax) << QLine(0, 0, 1000, 1000);
    }

    void linesToTheLimitAreClipped()
    {
        QFETCH(int, width);
        QFETCH(QLine, far);
        QFETCH(QLine, near);
        plot::QImageSurface farSurface(QSize(232, 232));
        plot::QImageSurface nearSurface(QSize(232, 232));
        drawLine(farSurface, width, far);
        drawLine(nearSurface, width, near);
        // Without this, two blank pictures would pass as equal.
        QVERIFY(!painted(farSurface.image()).isEmpty());
        QCOMPARE(farSurface.image(), nearSurface.image());
    }

    void lineWhollyOutsidePaintsNothing()
    {
        plot::QImageSurface surface(QSize(232, 232));
        // This line spans the bitmap's columns, but its lowest point is at row -10, so even a
        // width-2 stroke stays above row 0.
        drawLine(surface, 2, QLine(-5000, kMin, kMax, -10));
        drawLine(surface, 1, QLine(kMin, kMin, kMax, kMin));
        QVERIFY(painted(surface.image()).isEmpty());
    }

    // A copy of the bitmap kept by a caller neither changes with later
    // drawing nor takes the drawing away from the surface.
    void keptCopiesStayApart()
    {
        plot::QImageSurface surface(QSize(20, 20));
        // QImage shares its pixels between copies until one is written to, so this copy is taken
        // before any drawing, and both pen widths are then tried against it.
        const QImage kept = surface.image();
        surface.setPenColor(plot::kRed);
        drawLine(surface, 2, QLine(2, 10, 17, 10));
        drawLine(surface, 1, QLine(2, 4, 17, 4));
        QVERIFY(painted(kept).isEmpty());
        QCOMPARE(surface.image().pixel(10, 10), kRedPixel);
        QCOMPARE(surface.image().pixel(10, 4), kRedPixel);
    }

    void everyChangeIsReported()
    {
        plot::QImageSurface surface(QSize(20, 20));
        int changes = 0;
        surface.setChangeHandler([&] { ++changes; });
        surface.setBrushColor(plot::kWhite);
        surface.setPenColor(plot::kRed);
        surface.moveTo(1, 1);
        // Setting colours and moving the pen paint nothing, so they must not be reported.
        QCOMPARE(changes, 0);
        surface.clear();
        surface.lineTo(5, 5);
        drawLine(surface, 2, QLine(1, 1, 9, 9));
        // One report each for the clear, the lineTo and the whole of drawLine, whose pen setup and
        // move add none.
        QCOMPARE(changes, 3);
    }
};

QTEST_MAIN(TestQImageSurface)
#include "tst_qimage_surface.moc"
