// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A plot image asks for one repaint a picture, however many lines it is
// drawn with, and again for what is drawn after that repaint.
#include "controls/timage.h"
#include "plot/surface.h"

#include <QtTest>

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

void drawLines(plot::Surface& canvas, int count, int y)
{
    canvas.moveTo(0, y);
    for (int i = 1; i <= count; ++i)
        canvas.lineTo(i, y);
}

}  // namespace

class TestTImageRepaint : public QObject {
    Q_OBJECT

private slots:
    void oneRepaintAPicture()
    {
        controls::TImage image;
        image.resize(40, 40);
        image.show();
        QVERIFY(QTest::qWaitForWindowExposed(&image));
        plot::Surface& canvas = image.canvas();
        QCoreApplication::processEvents();
        PaintCounter counter;
        image.installEventFilter(&counter);

        canvas.clear();
        drawLines(canvas, 30, 5);
        QTRY_COMPARE(counter.paints, 1);
        QTest::qWait(20);
        QCOMPARE(counter.paints, 1);

        // What is drawn after that repaint is shown too.
        canvas.setPenColor(plot::kRed);
        drawLines(canvas, 30, 20);
        QTRY_COMPARE(counter.paints, 2);
        QCOMPARE(image.grab().toImage().pixel(10, 20), qRgb(255, 0, 0));
    }
};

QTEST_MAIN(TestTImageRepaint)
#include "tst_timage_repaint.moc"
