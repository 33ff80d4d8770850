// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Wide antialiased lines drawn segment by segment: every pixel is covered by
// halfWidth + 1/2 - d within 0 and 1, d its centre's distance from the whole
// line, whatever the segments are (a pixel or less long, turning sharply or
// back on themselves, a dot, crossing the edges), and blended over what was
// there. The expected picture is worked out here by the distance to every
// segment, pixel by pixel; the drawing may differ by rounding alone (its
// chords pass within a 256th of a pixel of the points, its coverage is kept
// in 255ths).
#include "surface/stroke_coverage.h"

#include <QImage>
#include <QLineF>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace {

using Polyline = std::vector<QPointF>;

struct Line {
    Polyline points;
    double halfWidth;
};

double distanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((p.x() - a.x()) * dx + (p.y() - a.y()) * dy) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(a.x() + t * dx - p.x(), a.y() + t * dy - p.y());
}

// How much of the pixel at (x, y) the line covers.
double coverage(const Line& line, int x, int y)
{
    const QPointF centre(x + 0.5, y + 0.5);
    double d = distanceToSegment(centre, line.points.front(), line.points.front());
    for (std::size_t i = 1; i < line.points.size(); ++i)
        d = std::min(d, distanceToSegment(centre, line.points[i - 1], line.points[i]));
    return std::clamp(line.halfWidth + 0.5 - d, 0.0, 1.0);
}

QRgb blend(QRgb under, QRgb over, double c)
{
    const auto mix = [c](int u, int o) { return int(std::lround(u + (o - u) * c)); };
    return qRgb(mix(qRed(under), qRed(over)), mix(qGreen(under), qGreen(over)), mix(qBlue(under), qBlue(over)));
}

int channelDifference(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// The ground the lines are drawn on: white with a black band across, so a
// blend over something other than white shows.
QImage ground(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = size.height() / 3; y < size.height() / 3 + 3; ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(0, 0, 0));
    return image;
}

void draw(plot::StrokeCoverage& stroke, QImage& image, const Line& line, QRgb color)
{
    if (line.points.size() == 1)
        stroke.add(image, QLineF(line.points[0], line.points[0]), line.halfWidth, color);
    for (std::size_t i = 1; i < line.points.size(); ++i)
        stroke.add(image, QLineF(line.points[i - 1], line.points[i]), line.halfWidth, color);
}

// Points of a curve a step apart in x, as a plot traces a function.
Polyline traced(double from, double to, double step, const std::function<double(double)>& y)
{
    Polyline points;
    for (double x = from; x < to + step / 2; x += step)
        points.emplace_back(x, y(x));
    return points;
}

}  // namespace

Q_DECLARE_METATYPE(Line)

class TestStrokeCoverage : public QObject {
    Q_OBJECT

private slots:
    void coverageByDistance_data()
    {
        QTest::addColumn<Line>("line");
        const auto parabola = [](double x) { return 40 + (x - 40) * (x - 40) / 12; };
        QTest::newRow("parabola, a pixel a step") << Line{traced(5, 75, 1, parabola), 2};
        QTest::newRow("parabola, a tenth a step") << Line{traced(5, 75, 0.1, parabola), 1.5};
        QTest::newRow("sine, a third of a pixel wide")
            << Line{traced(0, 80, 0.7, [](double x) { return 40 + 25 * std::sin(x / 6); }), 0.3};
        QTest::newRow("straight, in tiny steps") << Line{traced(3, 77, 0.2, [](double x) { return 10 + x * 0.37; }), 2};
        QTest::newRow("zigzag with sharp turns")
            << Line{{{10, 10}, {40, 60}, {45, 12}, {70, 66}, {20, 40}, {72, 30}}, 3};
        QTest::newRow("turns back on itself") << Line{{{10, 40}, {60, 40}, {12, 44}}, 2};
        QTest::newRow("a right angle") << Line{{{20, 20}, {60, 20}, {60, 60}}, 4};
        QTest::newRow("a dot") << Line{{{33.3, 41.7}}, 2.5};
        QTest::newRow("a zero-length step inside") << Line{{{10, 10}, {30, 30}, {30, 30}, {70, 20}}, 2};
        QTest::newRow("steep, across the edges") << Line{{{-20, -50}, {35, 140}}, 2};
        QTest::newRow("along the border") << Line{{{-1, 0.2}, {81, 0.2}, {79.6, 79.9}}, 2};
        QTest::newRow("far outside") << Line{{{-500, -500}, {-400, 900}}, 2};
        QTest::newRow("a whole row wide, exactly") << Line{{{0, 30.5}, {80, 30.5}}, 1.5};
    }

    // The curve drawn segment by segment over the ground, against the blend
    // of each pixel by its distance from the line.
    void coverageByDistance()
    {
        QFETCH(Line, line);
        const QSize size(80, 80);
        const QRgb red = qRgb(255, 0, 0);
        QImage image = ground(size);
        const QImage before = image;
        plot::StrokeCoverage stroke;
        draw(stroke, image, line, red);
        stroke.paint(image);
        QVERIFY(stroke.isEmpty());

        int covered = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const QRgb shown = image.pixel(x, y);
                QCOMPARE(qAlpha(shown), 255);  // opaque again
                const double c = coverage(line, x, y);
                covered += c > 0;
                const QRgb expected = blend(before.pixel(x, y), red, c);
                if (channelDifference(shown, expected) > 1)
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2): %3 where %4 was due (coverage %5)")
                                         .arg(x).arg(y).arg(shown, 8, 16).arg(expected, 8, 16).arg(c)));
            }
        if (line.points.front().x() > -100)
            QVERIFY(covered > 0);  // the cases draw something, but the one far outside
    }

    // Each line is finished in its own colour when the next comes in another,
    // and over what the first left.
    void linesOfTwoColours()
    {
        const Line first{{{10, 20}, {70, 20}}, 2};
        const Line second{{{40, 5}, {40, 50}}, 2};
        QImage image = ground(QSize(80, 80));
        const QImage before = image;
        plot::StrokeCoverage stroke;
        draw(stroke, image, first, qRgb(255, 0, 0));
        draw(stroke, image, second, qRgb(0, 0, 255));
        stroke.paint(image);
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 80; ++x) {
                const QRgb expected = blend(blend(before.pixel(x, y), qRgb(255, 0, 0), coverage(first, x, y)),
                                            qRgb(0, 0, 255), coverage(second, x, y));
                QVERIFY2(channelDifference(image.pixel(x, y), expected) <= 1, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
            }
    }

    // Segments whose ends are not finite are left out, and the line goes on
    // from the next.
    void infiniteEndsAreLeftOut()
    {
        QImage image = ground(QSize(40, 40));
        const QImage before = image;
        plot::StrokeCoverage stroke;
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        stroke.add(image, QLineF(nan, 5, 20, 20), 2, qRgb(255, 0, 0));
        stroke.add(image, QLineF(20, 20, inf, 20), 2, qRgb(255, 0, 0));
        stroke.paint(image);
        QCOMPARE(image, before);
    }
};

QTEST_GUILESS_MAIN(TestStrokeCoverage)
#include "tst_stroke_coverage.moc"
