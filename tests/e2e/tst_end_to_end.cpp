// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the real program on its own X server, reads its plots off the
// screen, clicks a spinner arrow with xdotool and closes the window.
#include "fresh_plot.h"
#include "x_display.h"

#include <QtTest>

#include <QProcess>
#include <QTemporaryDir>

#include <string>
#include <vector>

using plot::Family;

namespace {

struct Plot {
    const char* name;
    Family family;
    QRect place;  // in the window's client area
    std::vector<std::string> coefficients;
};

const std::vector<Plot> kPlots = {
    {"cubic", Family::Cubic, {24, 64, 232, 232}, {"1", "1", "1", "1"}},
    {"straight line", Family::StraightLine, {24, 336 + 72, 232, 232}, {"2", "1"}},
    {"parabola", Family::Parabola, {432 + 24, 64, 232, 232}, {"1", "1", "1"}},
    {"hyperbola", Family::Hyperbola, {432 + 24, 336 + 72, 232, 232}, {"1", "1"}},
    {"exponential", Family::Exponential, {848 + 24, 64, 232, 232}, {"2", "1"}},
    {"logarithmic", Family::Logarithmic, {848 + 24, 336 + 72, 232, 225}, {"2", "1"}},
};

QImage expectedPlot(const Plot& plot, int scale)
{
    return freshPlot(plot.family, plot.place.size(), std::to_string(scale), plot.coefficients);
}

int count(const QImage& image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}

QByteArray xdotool(const QString& display, const QStringList& arguments)
{
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display);
    tool.setProcessEnvironment(environment);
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
        XDisplay x;
        QString error;
        QVERIFY2(x.start(&error), qPrintable(error));

        QTemporaryDir runtime;
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", x.name());
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("XDG_RUNTIME_DIR", runtime.path());
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QStringLiteral(KRIVOGRAM_PROGRAM), {});
        QVERIFY(program.waitForStarted());

        const unsigned long window = x.waitForWindow(QStringLiteral("Кривограм"), 30000);
        QVERIFY2(window, "the window did not appear");
        const QPoint origin = x.clientOrigin(window);
        QCOMPARE(origin, QPoint(612, 219));  // no window manager: no frame around it

        // Once mapped, the window paints from the bitmaps drawn before it was shown.
        QImage before;
        const QRect lastPlot = kPlots[5].place.translated(origin);
        QTRY_VERIFY_WITH_TIMEOUT(x.screenshot(lastPlot) == expectedPlot(kPlots[5], 20), 10000);
        before = x.screenshot();
        for (const Plot& plot : kPlots) {
            const QImage shown = before.copy(plot.place.translated(origin));
            QVERIFY2(shown == expectedPlot(plot, 20), plot.name);
            QVERIFY2(count(shown, qRgb(255, 0, 0)) > 100, plot.name);
            QVERIFY2(count(shown, qRgb(0, 0, 0)) > 400, plot.name);
            QVERIFY2(count(shown, qRgb(255, 255, 255)) > shown.width() * shown.height() / 2, plot.name);
        }

        // The upper arrow of the cubic's scale spinner (box m at 320, 206,
        // 32 wide; the spinner against its right edge, 17 x 23).
        const QPoint arrow = origin + QPoint(320 + 32 + 8, 206 + 5);
        xdotool(x.name(), {"mousemove", "--sync", QString::number(arrow.x()), QString::number(arrow.y()),
                           "click", "1"});
        const QRect cubic = kPlots[0].place.translated(origin);
        QTRY_VERIFY_WITH_TIMEOUT(x.screenshot(cubic) == expectedPlot(kPlots[0], 21), 10000);
        const QImage after = x.screenshot();
        for (const Plot& plot : kPlots)
            if (plot.family != Family::Cubic)
                QVERIFY2(after.copy(plot.place.translated(origin)) == before.copy(plot.place.translated(origin)),
                         plot.name);

        x.requestClose(window);
        QVERIFY(program.waitForFinished(15000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }
};

QTEST_MAIN(TestEndToEnd)
#include "tst_end_to_end.moc"
