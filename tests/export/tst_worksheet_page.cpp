// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Worksheet pages printed to PDF by the export module and read back with
// poppler's tools: pages of four and six figures whose units measure what
// their captions say, the pupil's task without the curve (and as SVG), and
// the answer with its key points, after the task.

#include "pdf_reading.h"
#include "sheet_printing.h"
#include "svg_reading.h"
#include "window/picture_saving.h"
#include "window/worksheet_export.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <stdexcept>

using plot::Family;
using plotexport::Sheet;
using plotexport::Worksheet;

Q_DECLARE_METATYPE(Sheet)

class TestWorksheetPage : public QObject {
    Q_OBJECT

private slots:
private slots:
    void initTestCase()
    {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty(),
                 "pdftoppm, pdftotext and pdfinfo (Debian poppler-utils) read the pages back");
    }

    // Four and six figures a page, in a grid of places: every caption whole
    // (its number, formula and unit length read back by pdftotext), and every
    // figure's unit, measured between its ticks 0,75 mm over its x axis, as
    // long as its caption says.
    void figuresMeasureTheirUnit_data()
    {
        QTest::addColumn<Sheet>("sheet");
        QTest::addColumn<QStringList>("captions");
        const QStringList six{"1) y = x³ − 3x", "2) y = −3x + 2", "3) y = x² − 4", "4) y = −2/x + 1", "5) y = 2ˣ",
                              "6) y = log₂ x + 1"};
        QTest::newRow("four a page, scales 20 to 10") << sheetOf(sixPanels({20, 10, 25, 20, 15, 20}), 4) << six;
        QTest::newRow("six a page, grid") << sheetOf(sixPanels({20, 20, 10, 25, 20, 15}), 6, true) << six;
        Sheet answers = sheetOf(sixPanels(), 6, true);
        answers.answer = true;
        QTest::newRow("six answers a page, grid") << answers << six;
    }

    void figuresMeasureTheirUnit()
    {
        QFETCH(Sheet, sheet);
        QFETCH(QStringList, captions);
        QTemporaryDir folder;
        const QString pdf = printed(sheet, folder);
        QVERIFY(!pdf.isEmpty());
        const QString text = pdfText(pdf);
        for (const QString& caption : captions)
            QVERIFY2(text.contains(caption), qPrintable(caption + QStringLiteral(" not in:\n") + text));
        const int perPage = sheet.perPage;
        QCOMPARE(pdfPages(pdf), int(sheet.figures.size() + perPage - 1) / perPage);

        const std::vector<PdfWord> words = pdfWords(pdf);
        const double px = pixelsPerMillimetre(300), k = 300.0 / 72;
        int measured = 0;
        for (int page = 1; page <= pdfPages(pdf); ++page) {
            const QImage image = renderedPage(pdf, page, 300, true);
            QVERIFY(!image.isNull());
            for (std::size_t i = 0; i + 3 < words.size(); ++i) {
                if (words[i].page != page || words[i].text != QStringLiteral("отрезок"))
                    continue;
                // "единичный отрезок — 7,5 мм (…)", the line's middle (its
                // words a space apart, not the next place's) under the y axis.
                QCOMPARE(words[i + 1].text, QStringLiteral("—"));
                QCOMPARE(words[i + 3].text, QStringLiteral("мм"));
                const double stated = QString(words[i + 2].text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
                QVERIFY2(stated > 0, qPrintable(words[i + 2].text));
                std::size_t last = i + 3;
                while (last + 1 < words.size() && words[last + 1].page == page
                       && std::abs(words[last + 1].box.top() - words[i].box.top()) < 1
                       && words[last + 1].box.left() - words[last].box.right() < 6)
                    ++last;
                const double centre = (words[i - 1].box.left() + words[last].box.right()) / 2 * k;
                const int below = int(words[i].box.top() * k);
                // Up from the caption to the first row dark from 15 to 5 mm
                // left of the middle: the x axis.
                int axis = below;
                // (A dot may sit on it.)
                const auto darkRow = [&](int y) {
                    int dark = 0, all = 0;
                    for (int x = int(centre - 15 * px); x <= int(centre - 5 * px); ++x, ++all)
                        dark += isDark(image.pixel(x, y));
                    return dark >= 0.75 * all;
                };
                while (axis > 0 && !darkRow(axis))
                    --axis;
                QVERIFY2(axis > 0, qPrintable(QStringLiteral("no x axis over the caption at (%1, %2) on page %3").arg(centre).arg(below).arg(page)));
                while (darkRow(axis - 1))
                    --axis;
                // The ticks (and the y axis, at a tick's place) 0,75 mm over
                // the axis; the arrowhead there is wider than any.
                const int row = axis - int(std::ceil(0.75 * px));
                std::vector<double> ticks;
                for (const Run& r : runsAlong(image, row, isDark))
                    if (std::abs(r.centre - centre) < 45 * px && r.width < 0.6 * px)
                        ticks.push_back(r.centre);
                QVERIFY2(ticks.size() >= 5, qPrintable(QString::number(ticks.size())));
                const double unit = (ticks.back() - ticks.front()) / double(ticks.size() - 1) / px;
                for (std::size_t t = 1; t < ticks.size(); ++t)
                    QVERIFY2(std::abs((ticks[t] - ticks[t - 1]) / px - unit) < 0.1, "ticks unevenly spaced");
                QVERIFY2(std::abs(unit - stated) < 0.05,
                         qPrintable(QStringLiteral("page %1: %2 mm said, %3 mm measured").arg(page).arg(stated).arg(unit)));
                ++measured;
            }
        }
        QCOMPARE(measured, int(sheet.figures.size()));
    }

    // The pupil's task: the numbered axes, the grid and the formulas, and not
    // a red pixel; one page of six, as printed and as saved in SVG.
    void taskLeavesTheCurveOut()
    {
        Sheet sheet = sheetOf(sixPanels(), 6, true);
        sheet.task = true;
        QTemporaryDir folder;
        const QString pdf = printed(sheet, folder);
        QVERIFY(!pdf.isEmpty());
        QCOMPARE(pdfPages(pdf), 1);
        const QImage page = renderedPage(pdf, 1, 150, true);
        QVERIFY(!page.isNull());
        int red = 0, grey = 0, black = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QRgb c = page.pixel(x, y);
                red += isRed(c);
                black += isBlack(c);
                grey += qGray(c) > 120 && qGray(c) < 160 && !isRed(c);
            }
        QCOMPARE(red, 0);
        QVERIFY(black > 1000 && grey > 1000);
        const QString text = pdfText(pdf);
        QVERIFY2(text.contains(QStringLiteral("6) y = log₂ x + 1")) && text.contains(QStringLiteral("−4")), qPrintable(text));

        QString problem;
        const SvgContents svg = readSvg(window::plotExport().sheetSvg(sheet, QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                                                                   QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter)),
                                        &problem);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(svg.width, QStringLiteral("210mm"));
        QCOMPARE(svg.height, QStringLiteral("297mm"));
        QVERIFY(svg.strokesOf(Qt::red).empty());
        QVERIFY(!svg.strokesOf(QColor(0x8c, 0x8c, 0x8c)).empty());
        for (const QString& caption : {QStringLiteral("1) y = x³ − 3x"), QStringLiteral("6) y = log₂ x + 1")})
            QVERIFY2(svg.textsOnly().contains(caption), qPrintable(svg.textsOnly().join(QLatin1Char('|'))));
        // A task with its answer is two pages: an SVG document holds one.
        sheet.answer = true;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, window::plotExport().sheetSvg(sheet, QPageLayout(QPageSize(QPageSize::A4),
                                                                                               QPageLayout::Portrait, {})));
    }

    // Task and answer in one print: the task's page, then the answer's,
    // headed so; the answer's lists the key points (read here as the points
    // and lines themselves, worked out by hand), marks them in blue, and the
    // task shows none of it.
    void answerFollowsTheTask()
    {
        Sheet sheet = sheetOf(sixPanels(), 6, true);
        sheet.task = true;
        sheet.answer = true;
        QTemporaryDir folder;
        const QString pdf = printed(sheet, folder);
        QVERIFY(!pdf.isEmpty());
        QCOMPARE(pdfPages(pdf), 2);
        const auto pageText = [&](int page) {
            const auto text = poppler(QStringLiteral("pdftotext"),
                                      {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                       QString::number(page), pdf, QStringLiteral("-")});
            return text ? QString::fromUtf8(*text).replace(QRegularExpression(QStringLiteral("[\\s\\x{00A0}]+")),
                                                           QStringLiteral(" "))
                        : QString();
        };
        const QString task = pageText(1), answer = pageText(2);
        QVERIFY2(task.startsWith(QStringLiteral("Задание")), qPrintable(task));
        QVERIFY2(answer.startsWith(QStringLiteral("Ответы")), qPrintable(answer));
        // x³ − 3x: extrema at x = ±1; −3x + 2: zero 2/3, y-intercept 2;
        // x² − 4: vertex (0; −4), zeros ±2; −2/x + 1: zero 2, asymptotes
        // x = 0 and y = 1; 2ˣ: (0; 1), asymptote y = 0; log₂ x + 1: through
        // (1; 1) and (2; 2), zero 1/2.
        for (const QString fact : {"(−1; 2)", "(1; −2)", "x = 2/3", "(0; 2)", "(0; −4)", "x = −2", "x = 2", "x = 0",
                                    "y = 1", "(0; 1)", "y = 0", "(1; 1)", "(2; 2)", "x = 1/2"}) {
            QVERIFY2(answer.contains(fact), qPrintable(fact + QStringLiteral(" not in the answer:\n") + answer));
            if (fact.startsWith(QLatin1Char('(')))
                QVERIFY2(!task.contains(fact), qPrintable(fact + QStringLiteral(" in the task")));
        }
        const auto count = [](const QImage& page, bool (*colour)(QRgb)) {
            int n = 0;
            for (int y = 0; y < page.height(); ++y)
                for (int x = 0; x < page.width(); ++x)
                    n += colour(page.pixel(x, y));
            return n;
        };
        const QImage first = renderedPage(pdf, 1, 100, true), second = renderedPage(pdf, 2, 100, true);
        QCOMPARE(count(first, isBlue) + count(first, isRed), 0);
        QVERIFY(count(second, isBlue) > 100 && count(second, isRed) > 100);
    }

    // On the answer's figure the dots sit on the key points: y = x² − 4 at
    // 10 mm a unit, its vertex 40 mm under the origin and its zeros 20 mm
    // either side of it, the origin where the axes cross.
    void dotsOnTheKeyPoints()
    {
        Sheet sheet = sheetOf({figure(Family::Parabola, {1, 0, -4}, QStringLiteral("y = x² − 4"))}, 1);
        sheet.answer = true;
        QTemporaryDir folder;
        const QString pdf = printed(sheet, folder);
        QVERIFY(!pdf.isEmpty());
        const QImage page = renderedPage(pdf, 1, 300, true);
        QVERIFY(!page.isNull());
        const double px = pixelsPerMillimetre(300);
        // The axes: the row and the column with the most black.
        std::vector<int> rows(std::size_t(page.height())), columns(std::size_t(page.width()));
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (isBlack(page.pixel(x, y))) {
                    ++rows[std::size_t(y)];
                    ++columns[std::size_t(x)];
                }
        const QPointF origin(double(std::max_element(columns.begin(), columns.end()) - columns.begin()),
                             double(std::max_element(rows.begin(), rows.end()) - rows.begin()));
        for (const QPointF at : {QPointF(0, 40), QPointF(-20, 0), QPointF(20, 0)}) {
            const QPointF centre = origin + at * px;
            QPointF sum;
            int n = 0;
            for (int y = int(centre.y() - 2 * px); y <= int(centre.y() + 2 * px); ++y)
                for (int x = int(centre.x() - 2 * px); x <= int(centre.x() + 2 * px); ++x)
                    if (isBlue(page.pixel(x, y))) {
                        sum += QPointF(x + 0.5, y + 0.5);
                        ++n;
                    }
            QVERIFY2(n > 50, qPrintable(QStringLiteral("no dot at (%1; %2) mm").arg(at.x()).arg(at.y())));
            const QPointF found = sum / n;
            QVERIFY2(std::hypot(found.x() - centre.x(), found.y() - centre.y()) < 0.25 * px,
                     qPrintable(QStringLiteral("the dot for (%1; %2) mm is %3 mm off").arg(at.x()).arg(at.y())
                                    .arg(std::hypot(found.x() - centre.x(), found.y() - centre.y()) / px)));
        }
    }
};

QTEST_MAIN(TestWorksheetPage)
#include "tst_worksheet_page.moc"
