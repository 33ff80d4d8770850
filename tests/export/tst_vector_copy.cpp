// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The vector copy of a plot: the bitmap's drawing kept and drawn again as an
// SVG document, which must show the same picture and nothing outside it.

#include "picture_compare.h"
#include "plot/axes.h"
#include "plot/curve.h"
#include "surface/drawing_log.h"
#include "surface/qimage_surface.h"
#include "surface/svg_surface.h"

#include <QSvgRenderer>
#include <QtTest>

#include <limits>
#include <string>
#include <vector>

using plot::Family;

// Draws plots and single lines through a log that passes them to a bitmap, then replays the log
// into an SVG document and compares the two. LoggedPlot holds the bitmap and its log; drawPlot or
// direct pen calls fill them, and svgOf turns the log into a document. Two checks follow: the
// rendered SVG against the bitmap, and renderWithMargin with paintedOutside for paint beyond the
// edges. Drawing has to be finished before svgOf is called, since it replays what the log holds at
// that moment.
Q_DECLARE_METATYPE(Family)

namespace {

// A line from −kFar to kFar spans 4294967294 pixels, more than a 32-bit difference can hold, so
// the rows using it test clipping and slopes with wide numbers.
constexpr std::int32_t kFar = std::numeric_limits<std::int32_t>::max();

// A plot drawn as the window draws it: on a bitmap through a drawing log.
struct LoggedPlot {
    explicit LoggedPlot(QSize size) : bitmap(size), log(bitmap) {}
    // Stays declared before log: members are initialised in declaration order, and log's
    // constructor takes this bitmap.
    plot::QImageSurface bitmap;
    plot::DrawingLog log;
};

void drawPlot(plot::Surface& surface, Family family, QSize size, const std::string& scale,
              const std::vector<std::string>& coefficients)
{
    plot::PlotState state;
    // The scale is given to drawAxes alone; traceCurve receives the same state afterwards, so the
    // axes come first.
    plot::drawAxes(state, surface, size.width(), size.height(), scale);
    // The views borrow the characters of coefficients, which must outlive the traceCurve call.
    const std::vector<std::string_view> texts(coefficients.begin(), coefficients.end());
    plot::traceCurve(state, surface, plot::functionPanel(family), texts);
}

QByteArray svgOf(const plot::DrawingLog& log, QSize size)
{
    plot::SvgSurface svg(size, QStringLiteral("title"), QStringLiteral("description"));
    // A failed replay yields an empty array instead of a half-drawn document.
    if (!log.replay(svg))
        return {};
    return svg.finish();
}

// Renders the document with a margin of the given width around its picture,
// on a transparent ground: whatever it draws outside shows in the margin.
QImage renderWithMargin(const QByteArray& svg, QSize size, int margin)
{
    QSvgRenderer renderer(svg);
    // View box and image grow by the same amount, so one SVG unit stays one pixel: 232 × 232 with
    // a margin of 40 gives a box from (−40, −40), 312 wide, on a 312-pixel image.
    renderer.setViewBox(QRectF(-margin, -margin, size.width() + 2 * margin, size.height() + 2 * margin));
    QImage image(size + QSize(2 * margin, 2 * margin), QImage::Format_ARGB32);
    // A new QImage has undefined contents; without the fill, leftover alpha would count as paint.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

int paintedOutside(const QImage& image, int margin)
{
    // For a 312-pixel image and margin 40 this keeps columns 40 to 271, the 232 of the picture.
    // The margin must be the one given to renderWithMargin.
    const QRect inside = image.rect().adjusted(margin, margin, -margin, -margin);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!inside.contains(x, y) && qAlpha(image.pixel(x, y)) != 0)
                ++count;
    return count;
}

}  // namespace

// Qt Test runs each slot with a matching _data slot once per table row; QFETCH finds a column by
// its name and type, so both must agree.
class TestVectorCopy : public QObject {
    Q_OBJECT

private slots:
    void plotsOfEveryFamily_data()
    {
        QTest::addColumn<Family>("family");
        QTest::addColumn<QString>("scale");
        QTest::addColumn<QStringList>("coefficients");
        QTest::newRow("cubic at start") << Family::Cubic << "20" << QStringList{"1", "1", "1", "1"};
        QTest::newRow("cubic, scale 5") << Family::Cubic << "5" << QStringList{"-3", "10", "-1", "-20"};
        QTest::newRow("straight line at start") << Family::StraightLine << "20" << QStringList{"2", "1"};
        QTest::newRow("straight line, scale 1") << Family::StraightLine << "1" << QStringList{"-10", "10"};
        QTest::newRow("straight line, scale 100") << Family::StraightLine << "100" << QStringList{"1", "-1"};
        QTest::newRow("straight line, scale 0: axes only") << Family::StraightLine << "0" << QStringList{"2", "1"};
        QTest::newRow("parabola at start") << Family::Parabola << "20" << QStringList{"1", "1", "1"};
        QTest::newRow("parabola, vertex far above") << Family::Parabola << "50" << QStringList{"-10", "10", "10"};
        QTest::newRow("hyperbola at start: pen lifted at 0") << Family::Hyperbola << "20" << QStringList{"1", "1"};
        QTest::newRow("hyperbola, scale 5") << Family::Hyperbola << "5" << QStringList{"-10", "10"};
        QTest::newRow("exponential at start") << Family::Exponential << "20" << QStringList{"2", "1"};
        QTest::newRow("exponential, vertices beyond 32 bits") << Family::Exponential << "5" << QStringList{"10", "0"};
        QTest::newRow("logarithm at start") << Family::Logarithmic << "20" << QStringList{"2", "1"};
        QTest::newRow("logarithm, scale 50") << Family::Logarithmic << "50" << QStringList{"10", "10"};
    }

    void plotsOfEveryFamily()
    {
        QFETCH(Family, family);
        QFETCH(QString, scale);
        QFETCH(QStringList, coefficients);
        // The bitmap, the replay, the SVG and the margin check all take this one size.
        const QSize size = family == Family::Logarithmic ? QSize(232, 225) : QSize(232, 232);
        std::vector<std::string> texts;
        for (const QString& c : coefficients)
            texts.push_back(c.toStdString());
        LoggedPlot plot(size);
        drawPlot(plot.log, family, size, scale.toStdString(), texts);

        // The log draws the same bitmap again, pixel for pixel.
        plot::QImageSurface again(size);
        QVERIFY(plot.log.replay(again));
        // Compared before the SVG is made, so a failure further down points at the SVG side and
        // not at a call the log lost.
        QCOMPARE(again.image(), plot.bitmap.image());

        const QByteArray svg = svgOf(plot.log, size);
        // An empty text means the pictures match; otherwise it becomes the failure message.
        const QString problem = vectorCopyProblem(plot.bitmap.image(), renderSvg(svg));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(paintedOutside(renderWithMargin(svg, size, 40), 40), 0);
    }

    // Thin lines in any direction and from far away cover the bitmap's
    // pixels exactly: no red is near, so no tolerance applies.
    void thinLinesCoverTheSamePixels_data()
    {
        QTest::addColumn<QLine>("line");
        QTest::newRow("shallow") << QLine(3, 4, 45, 19);
        QTest::newRow("steep, backwards") << QLine(40, 47, 31, 2);
        QTest::newRow("diagonal") << QLine(45, 2, 2, 45);
        // Halfway, at x = 0, y is 25, and 10 rows of rise over the whole length leave it
        // practically there across all 48 columns.
        QTest::newRow("from far left to far right") << QLine(-kFar, 20, kFar, 30);
        // At y = 0 the exact x is 25.5, midway between two columns, so the slightest difference in
        // rounding shows.
        QTest::newRow("from far away, steep") << QLine(25, -kFar, 26, kFar);
        QTest::newRow("crossing a corner from afar") << QLine(-1000000, 30, 30, -1000000);
        QTest::newRow("one pixel") << QLine(7, 7, 8, 7);
        QTest::newRow("zero length") << QLine(9, 9, 9, 9);
    }

    void thinLinesCoverTheSamePixels()
    {
        QFETCH(QLine, line);
        const QSize size(48, 50);
        LoggedPlot plot(size);
        plot.log.moveTo(line.x1(), line.y1());
        plot.log.lineTo(line.x2(), line.y2());
        const QImage rendered = renderSvg(svgOf(plot.log, size));
        // QImage's comparison takes the format into account, so both sides are brought to the same
        // one first.
        QCOMPARE(rendered, plot.bitmap.image().convertToFormat(rendered.format()));
    }

    // A stroke from far outside is cut to the picture, its caps included.
    void strokesStayInside_data()
    {
        QTest::addColumn<QLine>("line");
        QTest::newRow("through the middle, from afar") << QLine(-kFar, -kFar, kFar, kFar);
        // The line's centre runs on row 0, so part of a stroke two pixels wide falls above the
        // picture.
        QTest::newRow("along the top edge") << QLine(-50, 0, 100, 0);
        // Column 47 is the last of 48: the stroke's end would reach past the edge if it were not
        // cut.
        QTest::newRow("ending on the right edge") << QLine(20, 20, 47, 25);
        QTest::newRow("in a corner") << QLine(0, 0, 0, 0);
    }

    void strokesStayInside()
    {
        QFETCH(QLine, line);
        const QSize size(48, 50);
        LoggedPlot plot(size);
        // Colour and width are set before lineTo, so that the log replays them ahead of the
        // stroke.
        plot.log.setPenColor(plot::kRed);
        plot.log.setPenWidth(2);
        plot.log.moveTo(line.x1(), line.y1());
        plot.log.lineTo(line.x2(), line.y2());
        const QByteArray svg = svgOf(plot.log, size);
        QCOMPARE(paintedOutside(renderWithMargin(svg, size, 10), 10), 0);
        // The stroke is red, so this comparison allows tolerance, unlike the exact one for thin
        // lines.
        const QString problem = vectorCopyProblem(plot.bitmap.image(), renderSvg(svg));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // The document is as large as the bitmap in pixels, whichever viewer
    // reads it, and carries its title.
    void documentSizeAndTitle()
    {
        LoggedPlot plot(QSize(232, 225));
        plot::SvgSurface svg(QSize(232, 225), QStringLiteral("y = log₂ x + 1, h = 20"), QStringLiteral("Кривограм"));
        // Nothing has been drawn, yet replaying the empty log must succeed.
        QVERIFY(plot.log.replay(svg));
        const QByteArray document = svg.finish();
        // A search of the raw bytes: attribute order and quotes count too. On failure the first
        // 200 bytes are shown.
        QVERIFY2(document.contains(R"(<svg width="232" height="225")"), document.left(200).constData());
        QVERIFY(document.contains("viewBox=\"0 0 232 225\""));
        QVERIFY(document.contains(QStringLiteral("<title>y = log₂ x + 1, h = 20</title>").toUtf8()));
        // Reads the size back through a real SVG parser, beyond the byte searches above.
        QCOMPARE(QSvgRenderer(document).defaultSize(), QSize(232, 225));
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included here.
QTEST_MAIN(TestVectorCopy)
#include "tst_vector_copy.moc"
