// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Worksheets printed to PDF by the export module and read back with
// poppler's tools: no curve, mark or grid line on a digit, an axis whole
// beside the logarithm, a grid a printer keeps.

#include "pdf_reading.h"
#include "sheet_printing.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using plot::Family;
using plotexport::Sheet;
using plotexport::Worksheet;

Q_DECLARE_METATYPE(Sheet)

class TestWorksheetNumbers : public QObject {
    Q_OBJECT

private slots:
private slots:
    void initTestCase()
    {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty(),
                 "pdftoppm, pdftotext and pdfinfo (Debian poppler-utils) read the pages back");
    }

    // Settings whose numbers the curve used to run through: the parabola's
    // vertex at the origin, y = −3x + 2 across "3", the hyperbola's zero on
    // "2", the logarithm down the y axis, and a sweep of curves through the
    // x axis at whole numbers, set as wide as 10 mm a unit (a number at
    // every tick) and as six small figures a page. Rendered at 300 dpi
    // without smoothing, every colour comes out pure: inside the box
    // pdftotext gives a number, nothing but its black and white.
    void numbersStandClear_data()
    {
        QTest::addColumn<Sheet>("sheet");
        const auto one = [](Family f, std::vector<int> k, const char* formula) {
            return std::vector<Worksheet>{figure(f, std::move(k), QString::fromUtf8(formula))};
        };
        const std::vector<std::vector<Worksheet>> seen{
            one(Family::Parabola, {1, 0, 0}, "y = x²"), one(Family::StraightLine, {-3, 2}, "y = −3x + 2"),
            one(Family::Hyperbola, {-2, 1}, "y = −2/x + 1"), one(Family::Logarithmic, {2, 1}, "y = log₂ x + 1")};
        for (const auto& figures : seen) {
            const QString name = figures.front().formula;
            QTest::newRow(qPrintable(name)) << sheetOf(figures, 1);
            Sheet answer = sheetOf(figures, 1, true);
            answer.answer = true;
            QTest::newRow(qPrintable(name + QStringLiteral(", answer with grid"))) << answer;
        }

        const std::vector<Worksheet> lines{
            figure(Family::StraightLine, {1, 3}, QStringLiteral("y = x + 3")),
            figure(Family::StraightLine, {1, -1}, QStringLiteral("y = x − 1")),
            figure(Family::StraightLine, {2, -4}, QStringLiteral("y = 2x − 4")),
            figure(Family::StraightLine, {-2, 2}, QStringLiteral("y = −2x + 2")),
            figure(Family::StraightLine, {5, 5}, QStringLiteral("y = 5x + 5")),
            figure(Family::StraightLine, {-4, -8}, QStringLiteral("y = −4x − 8"))};
        const std::vector<Worksheet> parabolas{
            figure(Family::Parabola, {1, 0, -1}, QStringLiteral("y = x² − 1")),
            figure(Family::Parabola, {1, 0, -9}, QStringLiteral("y = x² − 9")),
            figure(Family::Parabola, {-1, 0, 4}, QStringLiteral("y = −x² + 4")),
            figure(Family::Parabola, {1, -4, 4}, QStringLiteral("y = x² − 4x + 4")),
            figure(Family::Parabola, {-1, -2, -1}, QStringLiteral("y = −x² − 2x − 1")),
            figure(Family::Parabola, {1, 1, -2}, QStringLiteral("y = x² + x − 2"))};
        const std::vector<Worksheet> others{
            figure(Family::Cubic, {1, 0, -1, 0}, QStringLiteral("y = x³ − x")),
            figure(Family::Cubic, {1, 0, -4, 0}, QStringLiteral("y = x³ − 4x")),
            figure(Family::Hyperbola, {-1, 1}, QStringLiteral("y = −1/x + 1")),
            figure(Family::Hyperbola, {3, 3}, QStringLiteral("y = 3/x + 3")),
            figure(Family::Exponential, {2, -4}, QStringLiteral("y = 2ˣ − 4")),
            figure(Family::Logarithmic, {2, -2}, QStringLiteral("y = log₂ x − 2"))};
        for (const auto& [name, figures] : {std::pair{"lines", lines}, {"parabolas", parabolas}, {"others", others}}) {
            Sheet wide = sheetOf(figures, 2, true);
            wide.answer = true;
            QTest::newRow(qPrintable(QStringLiteral("%1 crossing at whole numbers, two a page").arg(name))) << wide;
            QTest::newRow(qPrintable(QStringLiteral("%1 crossing at whole numbers, six a page").arg(name)))
                << sheetOf(figures, 6);
        }
        QTest::newRow("lines at scale 10, six a page, grid") << sheetOf(
            {figure(Family::StraightLine, {1, 3}, QStringLiteral("y = x + 3"), 10),
             figure(Family::StraightLine, {-2, 2}, QStringLiteral("y = −2x + 2"), 10),
             figure(Family::Parabola, {1, 0, -16}, QStringLiteral("y = x² − 16"), 10),
             figure(Family::Hyperbola, {-4, 2}, QStringLiteral("y = −4/x + 2"), 10),
             figure(Family::Exponential, {2, -8}, QStringLiteral("y = 2ˣ − 8"), 10),
             figure(Family::Logarithmic, {2, -2}, QStringLiteral("y = log₂ x − 2"), 7)},
            6, true);
    }

    void numbersStandClear()
    {
        QFETCH(Sheet, sheet);
        QTemporaryDir folder;
        const QString pdf = printed(sheet, folder);
        QVERIFY(!pdf.isEmpty());
        const std::vector<PdfWord> words = pdfWords(pdf);
        static const QRegularExpression number(QStringLiteral("^\u2212?[0-9]+$"));
        const double k = 300.0 / 72;  // pixels a point
        int checked = 0;
        for (int page = 1; page <= pdfPages(pdf); ++page) {
            const QImage image = renderedPage(pdf, page, 300, false);
            QVERIFY(!image.isNull());
            for (const PdfWord& word : words) {
                if (word.page != page || !number.match(word.text).hasMatch())
                    continue;
                // Two pixels in from the box's edges: the box is the font's,
                // a little larger than the digits' ink.
                const QRect box = QRectF(word.box.topLeft() * k, word.box.bottomRight() * k).toAlignedRect().adjusted(2, 2, -2, -2);
                int ink = 0;
                for (int y = box.top(); y <= box.bottom(); ++y)
                    for (int x = box.left(); x <= box.right(); ++x) {
                        const QRgb c = image.pixel(x, y);
                        QVERIFY2(isWhite(c) || isBlack(c),
                                 qPrintable(QStringLiteral("\"%1\" on page %2 has (%3, %4, %5) at (%6, %7)")
                                                .arg(word.text).arg(page).arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c))
                                                .arg(x).arg(y)));
                        ink += isBlack(c);
                    }
                QVERIFY2(ink > 0, qPrintable(QStringLiteral("no digit where pdftotext puts \"%1\"").arg(word.text)));
                ++checked;
            }
        }
        // Every figure has its numbers: at least the 0 and two more.
        QVERIFY2(checked >= 3 * int(sheet.figures.size()), qPrintable(QString::number(checked)));
    }

    // Where the logarithm runs down beside the y axis, the axis stays black
    // and whole to its foot, drawn over the curve. The figure is centred on
    // the sheet at half a millimetre a pixel: its frame 116 × 112,5 mm and
    // the caption's 12 mm under it, the axis down the frame's middle from
    // 5 mm under its top to 5 mm over its bottom.
    void yAxisWholeBesideTheLogarithm()
    {
        QTemporaryDir folder;
        const QString pdf = printed(sheetOf({figure(Family::Logarithmic, {2, 1}, QStringLiteral("y = log₂ x + 1"))}, 1),
                                    folder);
        QVERIFY(!pdf.isEmpty());
        const double px = pixelsPerMillimetre(300);
        const QImage image = renderedPage(pdf, 1, 300, true);
        QVERIFY(!image.isNull());
        const double top = 297.0 / 2 - (112.5 + 12) / 2;
        const int column = int(105 * px);
        // From under the arrowhead (3,5 mm) to the foot.
        for (int row = int((top + 5 + 4) * px); row <= int((top + 112.5 - 5 - 0.3) * px); ++row) {
            bool black = false;
            for (int x = column - 3; x <= column + 3; ++x)
                black = black || isBlack(image.pixel(x, row));
            QVERIFY2(black, qPrintable(QStringLiteral("no black axis at row %1 (%2 mm from the frame's top)")
                                           .arg(row).arg(row / px - top)));
        }
    }

    // The exercise book's grid: lines every 5 mm, at least 0,2 mm wide and
    // at least 3:1 against white, the axis still clearly darker and wider.
    // Measured 2,5 mm over the x axis (between two rows of the grid, clear of
    // the numbers) on the pupil's task, rendered at 600 dpi: the figure is
    // centred on the sheet, its x axis 58 mm under the frame's top.
    void gridAsPrinted()
    {
        QTemporaryDir folder;
        Sheet sheet = sheetOf({figure(Family::Parabola, {1, 0, -4}, QStringLiteral("y = x² − 4"))}, 1, true);
        sheet.task = true;
        const QString pdf = printed(sheet, folder);
        QVERIFY(!pdf.isEmpty());
        QVERIFY2(pdfText(pdf).contains(QStringLiteral("единичный отрезок — 10 мм (2 клетки)")), qPrintable(pdfText(pdf)));
        const double px = pixelsPerMillimetre(600);
        const double frameTop = 297.0 / 2 - (116 + 12) / 2.0;
        const int row = int((frameTop + 58 - 2.5) * px);
        const QImage band = renderedPage(pdf, 1, 600, true, QRect(int(47 * px), row - 2, int(116 * px), 5));
        QVERIFY(!band.isNull());
        const std::vector<Run> runs = runsAlong(band, 2, notWhite);

        std::vector<Run> grid, axes;
        for (const Run& r : runs)
            (r.core < 60 ? axes : grid).push_back(r);
        // 116 mm across the figure: 11 cells each side of the y axis, 22
        // lines; the one at the origin lies under the axis.
        QCOMPARE(axes.size(), std::size_t(1));
        QCOMPARE(grid.size(), std::size_t(22));
        for (const Run& line : grid) {
            QVERIFY2(line.width / px >= 0.2, qPrintable(QStringLiteral("a line %1 mm wide").arg(line.width / px)));
            QVERIFY2(contrastOnWhite(line.core) >= 3, qPrintable(QStringLiteral("grey %1").arg(line.core)));
            QVERIFY2(line.core - axes.front().core >= 80, "the axis not clearly darker than the grid");
            QVERIFY(axes.front().width > line.width);
        }
        for (std::size_t i = 1; i < runs.size(); ++i) {
            const double pitch = (runs[i].centre - runs[i - 1].centre) / px;
            QVERIFY2(std::abs(pitch - 5) < 0.05, qPrintable(QStringLiteral("lines %1 mm apart").arg(pitch)));
        }
    }
};

QTEST_MAIN(TestWorksheetNumbers)
#include "tst_worksheet_numbers.moc"
