// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The bitmap surface paints a width-2 stroke no longer than a pixel each way
// from pixels it learned once, and skips a stroke it has just painted. Both
// must leave exactly what QPainter leaves, stroke by stroke, anywhere on a
// plot's bitmap and across its edges.
#include "surface/qimage_surface.h"
#include "surface/short_stroke.h"
#include "surface_drawing.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <limits>

namespace {

using namespace surface_test;

QPen curvePen(QRgb rgb)
{
    return QPen(QColor(rgb), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

// The window around a stroke that its pixels may reach, on the bitmap.
QRect around(QPoint p, QSize size)
{
    return QRect(p - QPoint(4, 4), QSize(10, 10)).intersected(QRect(QPoint(0, 0), size));
}

bool sameIn(const QImage& a, const QImage& b, QRect window)
{
    for (int y = window.top(); y <= window.bottom(); ++y)
        for (int x = window.left(); x <= window.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return false;
    return true;
}

void whiten(QImage& image, QRect window)
{
    QPainter(&image).fillRect(window, Qt::white);
}

}  // namespace

class TestShortStroke : public QObject {
    Q_OBJECT

private slots:
    // Each of the nine short strokes at every place where any of it can show
    // on the two sizes of plot, the edges and corners included.
    void sameAsQPainterEverywhere_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("step");
        for (const QSize size : {QSize(232, 232), QSize(232, 225)})
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    QTest::addRow("%dx%d, step (%d; %d)", size.width(), size.height(), dx, dy)
                        << size << QPoint(dx, dy);
    }

    void sameAsQPainterEverywhere()
    {
        QFETCH(QSize, size);
        QFETCH(QPoint, step);
        QImage byStamp(size, QImage::Format_RGB32);
        byStamp.fill(Qt::white);
        QImage byPainter = byStamp.copy();
        QPainter painter(&byPainter);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(curvePen(kRedPixel));
        int mismatches = 0;
        for (int y = -4; y < size.height() + 4; ++y)
            for (int x = -4; x < size.width() + 4; ++x) {
                const QPoint end = QPoint(x, y) + step;
                QVERIFY(plot::paintShortStroke(byStamp, kRedPixel, x, y, end.x(), end.y()));
                painter.drawLine(x, y, end.x(), end.y());
                const QRect window = around(QPoint(x, y), size);
                if (window.isEmpty())
                    continue;
                if (!sameIn(byStamp, byPainter, window) && ++mismatches <= 3)
                    qWarning("differs from QPainter at (%d; %d)", x, y);
                whiten(byStamp, window);
                painter.fillRect(window, Qt::white);
            }
        QCOMPARE(mismatches, 0);
        QVERIFY(painted(byStamp).isEmpty());
    }

    // What was learned is a stroke: it covers both of its ends.
    void coversBothEnds_data()
    {
        QTest::addColumn<QPoint>("step");
        QTest::newRow("zero length") << QPoint(0, 0);
        QTest::newRow("right") << QPoint(1, 0);
        QTest::newRow("up") << QPoint(0, -1);
        QTest::newRow("left and down") << QPoint(-1, 1);
    }

    void coversBothEnds()
    {
        QFETCH(QPoint, step);
        QImage image(20, 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        QVERIFY(plot::paintShortStroke(image, kRedPixel, 10, 10, 10 + step.x(), 10 + step.y()));
        QCOMPARE(image.pixel(10, 10), kRedPixel);
        QCOMPARE(image.pixel(QPoint(10, 10) + step), kRedPixel);
    }

    void longerStrokesAreLeftAlone_data()
    {
        QTest::addColumn<QLine>("line");
        QTest::newRow("two across") << QLine(5, 5, 7, 5);
        QTest::newRow("two down") << QLine(5, 5, 6, 7);
        QTest::newRow("from the 32-bit limit")
            << QLine(std::numeric_limits<int>::max(), 5, std::numeric_limits<int>::min(), 5);
    }

    void longerStrokesAreLeftAlone()
    {
        QFETCH(QLine, line);
        QImage image(20, 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        QVERIFY(!plot::paintShortStroke(image, kRedPixel, line.x1(), line.y1(), line.x2(), line.y2()));
        QVERIFY(painted(image).isEmpty());
    }

    // Curves traced in fine steps, short strokes repeated many times over,
    // longer ones, and ends just off the bitmap (within the margin the
    // surface hands to QPainter uncut): the surface leaves what QPainter
    // leaves drawing every stroke, pen changes between them included.
    void surfaceSameAsQPainter_data()
    {
        QTest::addColumn<int>("stepsPerPixel");
        QTest::addColumn<int>("seed");
        QTest::newRow("ten steps a pixel") << 10 << 1;
        QTest::newRow("five steps a pixel") << 5 << 2;
        QTest::newRow("a step a pixel") << 1 << 3;
        QTest::newRow("two pixels a step") << 0 << 4;
    }

    void surfaceSameAsQPainter()
    {
        QFETCH(int, stepsPerPixel);
        QFETCH(int, seed);
        const QSize size(232, 232);
        plot::QImageSurface surface(size);
        QImage expected(size, QImage::Format_RGB32);
        expected.fill(Qt::white);
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing, false);

        QRandomGenerator random(static_cast<quint32>(seed));
        const QRgb colours[] = {kRedPixel, kBlackPixel};
        for (int curve = 0; curve < 20; ++curve) {
            const QRgb colour = colours[curve % 2];
            surface.setPenColor(colour == kRedPixel ? plot::kRed : plot::kBlack);
            surface.setPenWidth(2);
            painter.setPen(curvePen(colour));
            // A slope of up to ten pixels a pixel, through a random point.
            const double slope = -10.0 + random.bounded(20.0);
            const double through = -20.0 + random.bounded(272.0);
            const int steps = stepsPerPixel > 0 ? 239 * stepsPerPixel : 119;
            QPoint last;
            for (int i = 0; i <= steps; ++i) {
                const double x = stepsPerPixel > 0 ? -4.0 + double(i) / stepsPerPixel : -4.0 + 2.0 * i;
                const QPoint p(qRound(x), qRound(through + slope * (x - 116)));
                const QPoint clamped(p.x(), std::clamp(p.y(), -4, 235));
                if (i == 0)
                    surface.moveTo(clamped.x(), clamped.y());
                else {
                    surface.lineTo(clamped.x(), clamped.y());
                    painter.drawLine(last, clamped);
                }
                last = clamped;
            }
        }
        painter.end();
        QCOMPARE(surface.image(), expected);
    }

    // A stroke is skipped only when it repeats the stroke just painted with
    // nothing painted since: after a clear, a new pen or a thin line across
    // it, the same stroke is painted again. Short and long strokes alike.
    void repeatAfterOtherPaintingIsPainted_data()
    {
        QTest::addColumn<QLine>("stroke");
        QTest::addColumn<QString>("between");
        QTest::addColumn<QRgb>("expected");
        for (const QLine stroke : {QLine(10, 10, 11, 11), QLine(10, 10, 10, 10), QLine(4, 10, 16, 10)}) {
            const QByteArray name = QStringLiteral("(%1; %2) to (%3; %4)")
                                        .arg(stroke.x1()).arg(stroke.y1()).arg(stroke.x2()).arg(stroke.y2())
                                        .toUtf8();
            QTest::addRow("%s after a clear", name.data()) << stroke << "clear" << kRedPixel;
            QTest::addRow("%s in another colour", name.data()) << stroke << "black pen" << kBlackPixel;
            QTest::addRow("%s over a thin line", name.data()) << stroke << "thin line" << kRedPixel;
        }
    }

    void repeatAfterOtherPaintingIsPainted()
    {
        QFETCH(QLine, stroke);
        QFETCH(QString, between);
        QFETCH(QRgb, expected);
        plot::QImageSurface surface(QSize(20, 20));
        surface.setPenColor(plot::kRed);
        drawLine(surface, 2, stroke);
        if (between == QLatin1String("clear")) {
            surface.clear();
        } else if (between == QLatin1String("black pen")) {
            surface.setPenColor(plot::kBlack);
        } else {
            surface.setPenColor(plot::kBlack);
            drawLine(surface, 1, QLine(stroke.p1() - QPoint(5, 0), stroke.p1() + QPoint(5, 0)));
            surface.setPenColor(plot::kRed);
        }
        drawLine(surface, 2, stroke);
        QCOMPARE(surface.image().pixel(stroke.p1()), expected);
        QCOMPARE(surface.image().pixel(stroke.p2()), expected);
    }
};

QTEST_MAIN(TestShortStroke)
#include "tst_short_stroke.moc"
