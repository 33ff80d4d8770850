// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program on a 1024 × 768 X screen, a school projector's, where
// the logarithm's panel lies off the screen: from the keyboard alone a
// teacher opens its large view, which fills the screen with its curve.
#include "x_display.h"

#include <QtTest>

#include <QProcess>

namespace {

int count(const QImage& image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}

bool xdotool(const XDisplay& x, const QStringList& arguments)
{
    QProcess tool;
    tool.setProcessEnvironment(x.clientEnvironment());
    tool.start("xdotool", arguments);
    return tool.waitForFinished(30000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

}  // namespace

class TestLargeViewX11 : public QObject {
    Q_OBJECT

private slots:
    void theLogarithmFromTheKeyboard()
    {
        XDisplay x(QSize(1024, 768));
        QString error;
        QVERIFY2(x.start(&error), qPrintable(error));

        QProcess program;
        program.setProcessEnvironment(x.clientEnvironment());
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QStringLiteral(KRIVOGRAM_PROGRAM), {});
        QVERIFY(program.waitForStarted());
        const unsigned long window = x.waitForWindow(QStringLiteral("Кривограм"), 30000);
        QVERIFY2(window, "the window did not appear");
        const QString id = QString::number(window);
        // Painted: the cubic's curve shows in the corner on the screen.
        QTRY_VERIFY_WITH_TIMEOUT(count(x.screenshot(), qRgb(255, 0, 0)) > 100, 10000);
        QVERIFY(xdotool(x, {"windowfocus", "--sync", id}));

        // No box has the focus at first, and a key sent before the window
        // has taken the focus is lost: Tab and F11 until a view opens (F11
        // opens the view of the panel holding the focus).
        const QStringList names = {"Кубическая функция", "Функция прямой", "Парабола", "Гипербола",
                                   "Показательная функция", "Логарифмическая функция"};
        const auto viewShown = [&] {
            for (const QString& name : names)
                if (const unsigned long found = x.waitForWindow(name, 0))
                    return found;
            return 0UL;
        };
        unsigned long view = 0;
        for (int attempt = 0; attempt < 10 && !view; ++attempt) {
            QVERIFY(xdotool(x, {"key", "Tab", "F11"}));
            if (QTest::qWaitFor([&] { return (view = viewShown()) != 0; }, 3000))
                break;
        }
        QVERIFY2(view, "no view opened from the keyboard");
        // PageUp walks back to the logarithm, whose panel is out of sight.
        for (int step = 0; step < 6 && x.waitForWindow(names.back(), 0) != view; ++step) {
            QVERIFY(xdotool(x, {"key", "Prior"}));
            (void)QTest::qWaitFor([&] { return x.waitForWindow(names.back(), 0) == view; }, 3000);
        }
        QCOMPARE(x.waitForWindow(names.back(), 0), view);
        QCOMPARE(x.clientOrigin(view), QPoint(0, 0));
        // Its curve, a thick red line, across the screen.
        QTRY_VERIFY_WITH_TIMEOUT(count(x.screenshot(), qRgb(255, 0, 0)) > 2000, 10000);

        // Escape closes it (it is not full screen), and the main window is
        // still there to close.
        QVERIFY(xdotool(x, {"key", "Escape"}));
        QTRY_VERIFY_WITH_TIMEOUT(count(x.screenshot(QRect(0, 0, 600, 200)), qRgb(255, 0, 0)) < 100, 10000);
        x.requestClose(window);
        QVERIFY(program.waitForFinished(15000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }
};

QTEST_MAIN(TestLargeViewX11)
#include "tst_large_view_x11.moc"
