// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The worksheet figure a plot is saved as in SVG, made by the export module
// and read back: the curve lies on the function, breaks where it is not
// defined, the axes carry the unit numbers that fit, the caption gives the
// formula and the unit length.

#include "svg_reading.h"
#include "window/picture_saving.h"
#include "window/worksheet_export.h"

#include <QApplication>
#include <QtTest>

#include <cmath>
#include <map>

using plot::Family;

Q_DECLARE_METATYPE(Family)

namespace {

// The school formulas, written here again on their own.
double valueAt(Family family, const std::vector<int>& k, double x)
{
    switch (family) {
    case Family::Cubic: return k[0] * x * x * x + k[1] * x * x + k[2] * x + k[3];
    case Family::StraightLine: return k[0] * x + k[1];
    case Family::Parabola: return k[0] * x * x + k[1] * x + k[2];
    case Family::Hyperbola: return k[0] / x + k[1];
    case Family::Exponential: return std::pow(double(k[0]), x) + k[1];
    case Family::Logarithmic: return std::log(x) / std::log(double(k[0])) + k[1];
    }
    return NAN;
}

struct Frame {
    double x0, y0, scale;
    Family family;
    std::vector<int> k;

    // The curve's row at a column, in pixels; NaN where it has no value.
    double rowAt(double column) const
    {
        const double x = (column - x0) / scale;
        return y0 - valueAt(family, k, x) * scale;
    }

    // How far the point lies from the curve, across it, in pixels.
    double distance(QPointF p) const
    {
        const double h = 1e-4;
        const double slope = (rowAt(p.x() + h) - rowAt(p.x() - h)) / (2 * h);
        return std::abs(p.y() - rowAt(p.x())) / std::sqrt(1 + slope * slope);
    }
};

QString numberText(int value)
{
    return value < 0 ? QStringLiteral("\u2212") + QString::number(-value) : QString::number(value);
}

window::PlotPicture pictureOf(Family family, QSize size, int scale, std::vector<int> k)
{
    return {window::PlotValues{family, size, scale, std::move(k)}, QImage()};
}

}  // namespace

class TestWorksheetSvg : public QObject {
    Q_OBJECT

private slots:
    void curveAndNumbers_data()
    {
        QTest::addColumn<Family>("family");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("scale");
        QTest::addColumn<std::vector<int>>("k");
        QTest::addColumn<QString>("formula");
        const QSize square(232, 232), low(232, 225);
        QTest::newRow("parabola") << Family::Parabola << square << 20 << std::vector<int>{1, 0, -4} << "y = x² − 4";
        QTest::newRow("parabola, scale 5") << Family::Parabola << square << 5 << std::vector<int>{-3, 2, 10} << "y = −3x² + 2x + 10";
        QTest::newRow("cubic") << Family::Cubic << square << 20 << std::vector<int>{1, 1, 1, 1} << "y = x³ + x² + x + 1";
        QTest::newRow("cubic, steep") << Family::Cubic << square << 50 << std::vector<int>{10, -10, -10, 20} << "y = 10x³ − 10x² − 10x + 20";
        QTest::newRow("line") << Family::StraightLine << square << 20 << std::vector<int>{2, 1} << "y = 2x + 1";
        QTest::newRow("line, scale 7") << Family::StraightLine << square << 7 << std::vector<int>{-1, 0} << "y = −x";
        QTest::newRow("hyperbola") << Family::Hyperbola << square << 20 << std::vector<int>{1, 1} << "y = 1/x + 1";
        QTest::newRow("hyperbola, a < 0") << Family::Hyperbola << square << 35 << std::vector<int>{-3, 2} << "y = −3/x + 2";
        QTest::newRow("exponential") << Family::Exponential << square << 20 << std::vector<int>{2, 1} << "y = 2ˣ + 1";
        QTest::newRow("exponential, steep") << Family::Exponential << square << 5 << std::vector<int>{10, -10} << "y = 10ˣ − 10";
        QTest::newRow("logarithm") << Family::Logarithmic << low << 20 << std::vector<int>{2, 1} << "y = log₂ x + 1";
        QTest::newRow("logarithm, scale 50") << Family::Logarithmic << low << 50 << std::vector<int>{10, 1} << "y = lg x + 1";
    }

    void curveAndNumbers()
    {
        QFETCH(Family, family);
        QFETCH(QSize, size);
        QFETCH(int, scale);
        QFETCH(std::vector<int>, k);
        QFETCH(QString, formula);
        const QByteArray document = window::encodedPicture(pictureOf(family, size, scale, k), window::pictureFormat("svg"));
        QString problem;
        const SvgContents svg = readSvg(document, &problem);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));

        // Half a millimetre a pixel; the caption's two lines under the plot.
        QCOMPARE(svg.width, QStringLiteral("%1mm").arg(size.width() / 2.0));
        QCOMPARE(svg.height, QStringLiteral("%1mm").arg((size.height() + 24) / 2.0));
        const QString unit = QStringLiteral("единичный отрезок — %1 мм")
                                 .arg(QString::number(scale / 2.0).replace(QLatin1Char('.'), QLatin1Char(',')));
        QCOMPARE(svg.title, formula + QStringLiteral(", ") + unit);
        QVERIFY(svg.textsOnly().contains(formula));
        QVERIFY(svg.textsOnly().contains(unit));
        QVERIFY(svg.textsOnly().contains(QStringLiteral("x")));
        QVERIFY(svg.textsOnly().contains(QStringLiteral("y")));

        // The frame: the origin at the middle of the plot.
        const Frame frame{double(size.width() / 2), double(size.height() / 2), double(scale), family, k};
        const QRectF plot(QPointF(0, 0), QSizeF(size));
        const auto pieces = svg.strokesOf(Qt::red);
        QVERIFY(!pieces.empty());
        for (const QPolygonF& piece : pieces) {
            for (qsizetype i = 0; i < piece.size(); ++i) {
                const QPointF p = piece[i];
                QVERIFY2(plot.adjusted(-0.01, -0.01, 0.01, 0.01).contains(p), "a vertex outside the frame");
                // Samples lie on it; where a piece is cut at the frame's
                // edge, the cut falls on a chord within the tolerance.
                const bool cut = p.x() < 0.01 || p.y() < 0.01 || p.x() > size.width() - 0.01 || p.y() > size.height() - 0.01;
                QVERIFY2(frame.distance(p) < (cut ? 0.1 : 0.02),
                         qPrintable(QStringLiteral("(%1, %2) is %3 px off the curve").arg(p.x()).arg(p.y()).arg(frame.distance(p))));
                if (i == 0)
                    continue;
                // Finely sampled where it bends: no chord strays from the curve.
                const QPointF middle = (piece[i - 1] + p) / 2;
                QVERIFY2(frame.distance(middle) < 0.2,
                         qPrintable(QStringLiteral("chord at (%1, %2) is %3 px off").arg(middle.x()).arg(middle.y()).arg(frame.distance(middle))));
                // Never across the hyperbola's pole.
                if (family == Family::Hyperbola)
                    QVERIFY((piece[i - 1].x() < frame.x0) == (p.x() < frame.x0));
            }
            if (family == Family::Logarithmic)
                for (const QPointF& p : piece)
                    QVERIFY2(p.x() > frame.x0, "the logarithm drawn at x ≤ 0");
        }
        // And it runs wherever the function lies well inside the frame.
        for (double column = 0.5; column < size.width(); column += 0.5) {
            const double row = frame.rowAt(column);
            if (!std::isfinite(row) || row < 1 || row > size.height() - 1)
                continue;
            bool covered = false;
            for (const QPolygonF& piece : pieces)
                for (qsizetype i = 1; i < piece.size() && !covered; ++i)
                    covered = std::min(piece[i - 1].x(), piece[i].x()) <= column && column <= std::max(piece[i - 1].x(), piece[i].x());
            QVERIFY2(covered, qPrintable(QStringLiteral("no curve at column %1").arg(column)));
        }

        // Numbers at the unit ticks, every first, second, fifth or tenth,
        // at least 14 pixels apart, 8 pixels clear of either end of an axis.
        // Each stands by its tick, on whichever side of its axis (or of the
        // tick) the curve leaves free: where its text starts and its
        // baseline runs lies within a few pixels of the tick.
        int step = 1;
        for (const int s : {1, 2, 5, 10, 20})
            if (s * scale >= 14) {
                step = s;
                break;
            }
        std::multimap<QString, QRectF> expected{{QStringLiteral("0"), QRectF(frame.x0 - 10, frame.y0 - 4, 14, 14)}};
        for (int u = -50; u <= 50; ++u) {
            if (u == 0 || u % step != 0)
                continue;
            const double column = frame.x0 + u * scale, row = frame.y0 - u * scale;
            if (column >= 18 && column <= size.width() - 18)
                expected.insert({numberText(u), QRectF(column - 16, frame.y0 - 9, 20, 24)});
            if (row >= 18 && row <= size.height() - 18)
                expected.insert({numberText(u), QRectF(frame.x0 - 20, row - 4, 25, 13)});
        }
        std::vector<SvgContents::Text> numbers;
        for (const auto& text : svg.texts)
            if (text.text.contains(QRegularExpression(QStringLiteral("^\u2212?[0-9]+$"))))
                numbers.push_back(text);
        QCOMPARE(numbers.size(), expected.size());
        for (const auto& number : numbers) {
            auto [first, last] = expected.equal_range(number.text);
            auto place = std::find_if(first, last, [&](const auto& e) { return e.second.contains(number.at); });
            QVERIFY2(place != last, qPrintable(QStringLiteral("%1 at (%2, %3)").arg(number.text).arg(number.at.x()).arg(number.at.y())));
            expected.erase(place);
        }
    }

    // A figure with a trace: the earlier parabolas under the curve, each
    // in its tint and on its own function (y = x² − 4 newest, then
    // y = 2x² − 4); none without one.
    void traceUnderTheCurve()
    {
        plotexport::Worksheet sheet = window::worksheetOf({Family::Parabola, QSize(232, 232), 20, {3, 0, -4}}, false);
        QVERIFY(readSvg(window::plotExport().worksheetSvg(sheet), nullptr).strokesOf(QColor(255, 128, 128)).empty());
        sheet.trace = {{2, 0, -4}, {1, 0, -4}};
        const SvgContents svg = readSvg(window::plotExport().worksheetSvg(sheet), nullptr);
        const std::pair<QColor, std::vector<int>> layers[] = {{QColor(255, 128, 128), {1, 0, -4}},
                                                              {QColor(255, 153, 153), {2, 0, -4}},
                                                              {QColor(Qt::red), {3, 0, -4}}};
        for (const auto& [colour, k] : layers) {
            const Frame frame{116, 116, 20, Family::Parabola, k};
            const auto pieces = svg.strokesOf(colour);
            QVERIFY2(!pieces.empty(), qPrintable(colour.name()));
            for (const QPolygonF& piece : pieces)
                for (const QPointF& p : piece)
                    QVERIFY2(frame.distance(p) < 0.1, qPrintable(colour.name()));
        }
    }

    // A grid only when asked for: the exercise book's 5 mm cells, in a grey
    // a printer keeps (#8c8c8c), through the origin, two cells a unit.
    void gridOnlyWhenChosen()
    {
        const window::PlotPicture picture = pictureOf(Family::Parabola, QSize(232, 232), 20, {1, 0, -4});
        const QColor grey(0x8c, 0x8c, 0x8c);
        const SvgContents plain = readSvg(window::encodedPicture(picture, window::pictureFormat("svg")), nullptr);
        QVERIFY(plain.strokesOf(grey).empty());
        const SvgContents grid = readSvg(window::encodedPicture(picture, window::pictureFormat("svg-grid")), nullptr);
        // Half a millimetre a pixel: a cell every 10 pixels, columns and rows
        // at 116 ± 10k from 6 to 226, 23 each way.
        QCOMPARE(grid.strokesOf(grey).size(), std::size_t(46));
        for (const QPolygonF& line : grid.strokesOf(grey))
            QCOMPARE(std::fmod(line.first().x() + line.first().y() + 4, 10.0), 0.0);
        QVERIFY2(grid.title.endsWith(QStringLiteral("единичный отрезок — 10 мм (2 клетки)")), qPrintable(grid.title));
    }

    // With the grid the unit is a whole number of cells, the nearest to
    // half a millimetre a pixel; a unit under a cell and a half becomes a
    // half, fifth or tenth of a cell. The document is as large as that makes
    // it, and the caption says so.
    void gridUnitIsWholeCells_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<double>("unit");  // millimetres
        QTest::addColumn<QString>("said");
        QTest::newRow("20: 10 mm") << 20 << 10.0 << QStringLiteral("10 мм (2 клетки)");
        QTest::newRow("15: 7,5 mm up to 10") << 15 << 10.0 << QStringLiteral("10 мм (2 клетки)");
        QTest::newRow("25: 12,5 mm up to 15") << 25 << 15.0 << QStringLiteral("15 мм (3 клетки)");
        QTest::newRow("8: 4 mm up to 5") << 8 << 5.0 << QStringLiteral("5 мм (1 клетка)");
        QTest::newRow("100: 50 mm") << 100 << 50.0 << QStringLiteral("50 мм (10 клеток)");
        QTest::newRow("7: 3,5 mm down to half a cell") << 7 << 2.5 << QStringLiteral("2,5 мм (в клетке 2 единицы)");
        QTest::newRow("1: a tenth of a cell") << 1 << 0.5 << QStringLiteral("0,5 мм (в клетке 10 единиц)");
    }

    void gridUnitIsWholeCells()
    {
        QFETCH(int, scale);
        QFETCH(double, unit);
        QFETCH(QString, said);
        const SvgContents svg = readSvg(
            window::encodedPicture(pictureOf(Family::StraightLine, QSize(232, 232), scale, {1, 0}), window::pictureFormat("svg-grid")),
            nullptr);
        QVERIFY(svg.title.endsWith(QStringLiteral("единичный отрезок — ") + said));
        const double perPixel = unit / scale;
        QCOMPARE(svg.width, QStringLiteral("%1mm").arg(232 * perPixel));
        // A line every 5 mm, one through the origin.
        const auto lines = svg.strokesOf(QColor(0x8c, 0x8c, 0x8c));
        QVERIFY(!lines.empty());
        for (const QPolygonF& line : lines) {
            const double offset = (line.first().x() == line.last().x() ? line.first().x() : line.first().y()) - 116;
            const double cells = offset * perPixel / 5;
            // The document writes six digits.
            QVERIFY2(std::abs(cells - std::round(cells)) < 1e-3, qPrintable(QString::number(offset)));
        }
    }

    // At scale 0 there is no unit: the axes and letters, no curve, no numbers.
    void scaleZeroHasNoUnit()
    {
        const SvgContents svg = readSvg(window::encodedPicture(pictureOf(Family::StraightLine, QSize(232, 232), 0, {2, 1}), window::pictureFormat("svg")), nullptr);
        QVERIFY(svg.strokesOf(Qt::red).empty());
        QCOMPARE(svg.title, QStringLiteral("y = 2x + 1"));
        QCOMPARE(svg.textsOnly(), (QStringList{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("y = 2x + 1")}));
    }
};

QTEST_MAIN(TestWorksheetSvg)
#include "tst_worksheet_svg.moc"
