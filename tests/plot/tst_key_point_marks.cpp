// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The key points' marks on a bitmap: where the dots, the dashed asymptotes,
// the dash-dotted axis of symmetry and the open circle of a hole land for a
// given frame, worked out by hand, and that nothing is drawn outside the
// plot or at scale 0.

#include "plot/key_point_marks.h"
#include "recording_surface.h"
#include "surface/qimage_surface.h"

#include <QImage>
#include <QtTest>

#include <set>
#include <utility>

using plot::KeyPoints;

Q_DECLARE_METATYPE(KeyPoints)

namespace {

// The marks' dark blue, as RGB.
const QRgb kMark = qRgb(0x21, 0x41, 0x9C);
const QRgb kWhite = qRgb(255, 255, 255);

plot::PlotState frame(int width, int height, int scale)
{
    plot::PlotState s;
    s.W = width;
    s.H = height;
    s.X0 = width / 2;
    s.Y0 = height / 2;
    s.DD = scale;
    return s;
}

QImage marked(const plot::PlotState& s, const KeyPoints& points)
{
    plot::QImageSurface surface(QSize(s.W, s.H));
    surface.clear();
    plot::drawKeyPointMarks(s, surface, points);
    return surface.image().convertToFormat(QImage::Format_RGB32);
}

using Pixels = std::set<std::pair<int, int>>;

// The 21 pixels of a dot around (x; y): a 5 × 5 square without its corners.
Pixels dotAt(int x, int y)
{
    Pixels pixels;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (std::abs(dx) + std::abs(dy) < 4)
                pixels.insert({x + dx, y + dy});
    return pixels;
}

// Four pixels on, three off, from 0 along a line of the given length.
Pixels dashedLine(bool vertical, int at, int length)
{
    Pixels pixels;
    for (int i = 0; i < length; ++i)
        if (i % 7 < 4)
            pixels.insert(vertical ? std::pair(at, i) : std::pair(i, at));
    return pixels;
}

// A dash of seven, a gap of two, a dot, a gap of two: period 12.
Pixels dashDottedLine(bool vertical, int at, int length)
{
    Pixels pixels;
    for (int i = 0; i < length; ++i)
        if (i % 12 < 7 || i % 12 == 9)
            pixels.insert(vertical ? std::pair(at, i) : std::pair(i, at));
    return pixels;
}

// The ring of a hole: the pixels whose centres lie 2.5 to 3.5 pixels from
// the point's, that is at squared distances 8, 9 and 10.
Pixels ringAt(int x, int y)
{
    Pixels pixels;
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx)
            if (const int d = dx * dx + dy * dy; d >= 8 && d <= 10)
                pixels.insert({x + dx, y + dy});
    return pixels;
}

KeyPoints pointAt(long double x, long double y)
{
    KeyPoints points;
    points.points.push_back({plot::KeyPointKind::Point, x, y, "точка"});
    return points;
}

KeyPoints asymptote(bool vertical, long double at)
{
    KeyPoints points;
    points.asymptotes.push_back({vertical, at, "асимптота"});
    return points;
}

KeyPoints axisOfSymmetry(long double at)
{
    KeyPoints points;
    points.guides.push_back({plot::GuideKind::AxisOfSymmetry, true, at, "ось симметрии"});
    return points;
}

}  // namespace

class TestKeyPointMarks : public QObject {
    Q_OBJECT

private slots:
    void marksLandOnTheirPixels_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("scale");
        QTest::addColumn<KeyPoints>("points");
        QTest::addColumn<Pixels>("expected");
        // A parabola's vertex (1; −1) at scale 20: 116 + 20, 116 + 20.
        QTest::newRow("vertex at scale 20") << 232 << 20 << pointAt(1, -1) << dotAt(136, 136);
        // (1/2; 0) at scale 5: 2.5 pixels round to the even 2, as the curve's vertices do.
        QTest::newRow("half a pixel, to even") << 232 << 5 << pointAt(0.5L, 0) << dotAt(118, 116);
        // (−1/4; 7/8) at scale 20: −5 and 17.5 → 18.
        QTest::newRow("fractions") << 232 << 20 << pointAt(-0.25L, 0.875L) << dotAt(111, 98);
        // The left edge: column 0 holds the point, half of its dot is cut off.
        Pixels edge;
        for (const auto& [x, y] : dotAt(0, 116))
            if (x >= 0)
                edge.insert({x, y});
        QTest::newRow("cut at the edge") << 232 << 20 << pointAt(-5.8L, 0) << edge;
        // One column past the right edge: not inside, no dot.
        QTest::newRow("past the edge") << 232 << 20 << pointAt(5.8L, 0) << Pixels{};
        QTest::newRow("far away") << 232 << 20 << pointAt(1e30L, -1e30L) << Pixels{};
        QTest::newRow("y = 1 at scale 20") << 232 << 20 << asymptote(false, 1) << dashedLine(false, 96, 232);
        // The logarithm's plot is 225 high, its origin at row 112. Its
        // asymptote x = 0 would lie under the black y axis in column 116;
        // it is drawn one column to the right, on white.
        QTest::newRow("x = 0, logarithm") << 225 << 20 << asymptote(true, 0) << dashedLine(true, 117, 225);
        // y = 0 (the exponential 2ˣ) one row above the x axis's row 116.
        QTest::newRow("y = 0, above the axis") << 232 << 20 << asymptote(false, 0) << dashedLine(false, 115, 232);
        // x = 1/50 is 0.4 pixel at scale 20, in the axis's column: beside it too.
        QTest::newRow("on the axis's column") << 232 << 20 << asymptote(true, 0.02L) << dashedLine(true, 117, 232);
        // x = 1/20 is column 117 by itself.
        QTest::newRow("next to the axis") << 232 << 20 << asymptote(true, 0.05L) << dashedLine(true, 117, 232);
        QTest::newRow("x = −3 at scale 20") << 232 << 20 << asymptote(true, -3) << dashedLine(true, 56, 232);
        // The parabola x² − x's axis x = 1/2: column 116 + 10, dash-dotted.
        QTest::newRow("axis of symmetry") << 232 << 20 << axisOfSymmetry(0.5L) << dashDottedLine(true, 126, 232);
        QTest::newRow("axis of symmetry x = 0") << 232 << 20 << axisOfSymmetry(0) << dashDottedLine(true, 117, 232);
        QTest::newRow("axis of symmetry, outside") << 232 << 20 << axisOfSymmetry(6) << Pixels{};
        QTest::newRow("y = −8 at scale 10") << 232 << 10 << asymptote(false, -8) << dashedLine(false, 196, 232);
        QTest::newRow("y = −8 at scale 20, below") << 232 << 20 << asymptote(false, -8) << Pixels{};
        // The dot goes over the dash.
        KeyPoints both = asymptote(false, 1);
        both.points.push_back({plot::KeyPointKind::Point, 0, 1, "точка"});
        Pixels dashAndDot = dashedLine(false, 96, 232);
        dashAndDot.merge(dotAt(116, 96));
        QTest::newRow("point on an asymptote") << 232 << 20 << both << dashAndDot;
    }

    void marksLandOnTheirPixels()
    {
        QFETCH(int, height);
        QFETCH(int, scale);
        QFETCH(KeyPoints, points);
        QFETCH(Pixels, expected);
        const QImage image = marked(frame(232, height, scale), points);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb want = expected.count({x, y}) ? kMark : kWhite;
                if (image.pixel(x, y) != want)
                    QFAIL(qPrintable(QStringLiteral("pixel (%1; %2) is %3").arg(x).arg(y).arg(image.pixel(x, y), 0, 16)));
            }
    }

    // A hole is an open circle: the ring in the marks' colour, and inside
    // it the ground's white over whatever was drawn there, here the red
    // line y = 3 at scale 20 (row 116 − 60) and the black y axis.
    void holeIsOpen()
    {
        const plot::PlotState s = frame(232, 232, 20);
        plot::QImageSurface surface(QSize(s.W, s.H));
        surface.clear();
        surface.setPenColor(plot::kBlack);
        surface.moveTo(116, 10);
        surface.lineTo(116, 222);
        surface.setPenColor(plot::kRed);
        surface.moveTo(0, 56);
        surface.lineTo(232, 56);
        KeyPoints points;
        points.points.push_back({plot::KeyPointKind::Hole, 0, 3, "выколотая точка (0; 3)"});
        plot::drawKeyPointMarks(s, surface, points);
        const QImage image = surface.image().convertToFormat(QImage::Format_RGB32);

        const Pixels ring = ringAt(116, 56), inside = dotAt(116, 56);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                QRgb want = kWhite;
                if (ring.count({x, y}))
                    want = kMark;
                else if (inside.count({x, y}))
                    want = kWhite;
                else if (y == 56)
                    want = qRgb(255, 0, 0);
                else if (x == 116 && y >= 10 && y < 222)
                    want = qRgb(0, 0, 0);
                if (image.pixel(x, y) != want)
                    QFAIL(qPrintable(QStringLiteral("pixel (%1; %2) is %3").arg(x).arg(y).arg(image.pixel(x, y), 0, 16)));
            }
    }

    // Without units there is nowhere to put a mark: nothing at all is drawn,
    // not even the pen's colour set.
    void nothingAtScaleZero()
    {
        KeyPoints points = pointAt(0, 0);
        points.asymptotes.push_back({true, 0, "асимптота x = 0"});
        RecordingSurface surface;
        plot::drawKeyPointMarks(frame(232, 232, 0), surface, points);
        QVERIFY(surface.ops().empty());
    }
};

QTEST_APPLESS_MAIN(TestKeyPointMarks)
#include "tst_key_point_marks.moc"
