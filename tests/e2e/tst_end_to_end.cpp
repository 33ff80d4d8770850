// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the real program on its own X server, reads its plots off the
// screen, clicks a spinner arrow with xdotool and closes the window.
#include "fresh_plot.h"
#include "start_plots.h"
#include "x_display.h"

#include <QtTest>

#include <QProcess>

#include <string>
#include <vector>

using plot::Family;

namespace {

// Draws the reference image through freshPlot, passing the scale as decimal text. Callers compare
// it with the screen by QImage equality, so the size and the pixels must match exactly, with no
// tolerance.
QImage expectedPlot(const StartPlot& plot, int scale)
{
    return freshPlot(plot.family, plot.place.size(), std::to_string(scale), plot.coefficients);
}

// Copies the name by its length, since a string_view need not end in a null. The QByteArray adds
// one, which the constData() calls in the checks below rely on.
QByteArray nameOf(const StartPlot& plot)
{
    const std::string_view name = plot::functionPanel(plot.family).name;
    return QByteArray(name.data(), qsizetype(name.size()));
}

// Counts exact matches only: a blended edge pixel, say a lighter red, is not counted as red. An
// empty image gives 0.
int count(const QImage& image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}

QByteArray xdotool(const XDisplay& x, const QStringList& arguments)
{
    QProcess tool;
    tool.setProcessEnvironment(x.clientEnvironment());
    tool.start("xdotool", arguments);
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0)
        return {};
    return tool.readAllStandardOutput();
}

}  // namespace

class TestEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void plotsOnScreenAndAClick()
    {
        // Declared before the program, so that a check failing midway destroys the QProcess, which
        // kills the program, while its server still exists.
        XDisplay x;
        QString error;
        QVERIFY2(x.start(&error), qPrintable(error));

        QProcess program;
        program.setProcessEnvironment(x.clientEnvironment());
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QStringLiteral(KRIVOGRAM_PROGRAM), {});
        QVERIFY(program.waitForStarted());

        const unsigned long window = x.waitForWindow(QStringLiteral("Кривограм"), 30000);
        QVERIFY2(window, "the window did not appear");
        const QPoint origin = x.clientOrigin(window);
        QCOMPARE(origin, QPoint(612, 219));  // no window manager: no frame around it

        // Once mapped, the window paints from the bitmaps drawn before it was shown.
        QImage before;
        const StartPlot& lastPlot = startPlots().back();
        // Painting happens in the program's own time, so this polls until the last plot matches.
        // The single screenshot after it then serves for checking all the plots.
        QTRY_VERIFY_WITH_TIMEOUT(x.screenshot(lastPlot.place.translated(origin))
                                     == expectedPlot(lastPlot, kStartScale), 10000);
        before = x.screenshot();
        for (const StartPlot& plot : startPlots()) {
            const QImage shown = before.copy(plot.place.translated(origin));
            QVERIFY2(shown == expectedPlot(plot, kStartScale), nameOf(plot).constData());
            // Equality alone would also pass if the reference and the screen were both blank;
            // these minimum counts rule that out.
            QVERIFY2(count(shown, qRgb(255, 0, 0)) > 100, nameOf(plot).constData());
            QVERIFY2(count(shown, qRgb(0, 0, 0)) > 400, nameOf(plot).constData());
            QVERIFY2(count(shown, qRgb(255, 255, 255)) > shown.width() * shown.height() / 2, nameOf(plot).constData());
        }

        // The upper arrow of the cubic's scale spinner (box m at 320, 206,
        // 32 wide; the spinner against its right edge, 17 x 23).
        const QPoint arrow = origin + QPoint(320 + 32 + 8, 206 + 5);
        // With the origin checked above, the click lands at 612 + 360 = 972, 219 + 211 = 430. The
        // result is not checked here: a click that fails shows as a timeout in the wait below.
        xdotool(x, {"mousemove", "--sync", QString::number(arrow.x()), QString::number(arrow.y()),
                    "click", "1"});
        const StartPlot& cubic = startPlot(Family::Cubic);
        QTRY_VERIFY_WITH_TIMEOUT(x.screenshot(cubic.place.translated(origin))
                                     == expectedPlot(cubic, kStartScale + 1), 10000);
        const QImage after = x.screenshot();
        // The click may change the cubic's plot alone; the others must keep the pixels they had
        // before it.
        for (const StartPlot& plot : startPlots())
            if (plot.family != Family::Cubic)
                QVERIFY2(after.copy(plot.place.translated(origin)) == before.copy(plot.place.translated(origin)),
                         nameOf(plot).constData());

        x.requestClose(window);
        QVERIFY(program.waitForFinished(15000));
        // Checked before the exit code, which means something only after a normal exit.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }
};

QTEST_MAIN(TestEndToEnd)
#include "tst_end_to_end.moc"
