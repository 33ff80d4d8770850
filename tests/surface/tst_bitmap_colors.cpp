// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The bitmap surface's colours: what a fresh surface holds, the byte order of
// a colour, that every colour reads back as drawn, and the bitmap's format.
#include "surface/qimage_surface.h"
#include "surface_drawing.h"

#include <QBackingStore>
#include <QWidget>
#include <QtTest>

using namespace surface_test;

class TestBitmapColors : public QObject {
    Q_OBJECT

private slots:
    void freshSurfaceIsWhite()
    {
        plot::QImageSurface surface(QSize(232, 225));
        QCOMPARE(surface.image().size(), QSize(232, 225));
        QVERIFY(painted(surface.image()).isEmpty());
        drawLine(surface, 1, QLine(0, 0, 5, 0));  // a fresh pen is black
        QCOMPARE(surface.image().pixel(0, 0), kBlackPixel);
    }

    // The format a screen's backing store holds for an opaque window, so a
    // paint copies the bitmap rather than converting it.
    void bitmapIsInTheScreensFormat()
    {
        plot::QImageSurface surface(QSize(8, 8));
        QWidget window;
        window.resize(8, 8);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QBackingStore& store = *window.backingStore();
        store.beginPaint(QRegion(0, 0, 8, 8));
        QPaintDevice* device = store.paintDevice();
        const QImage::Format screen = device->devType() == QInternal::Image ? static_cast<QImage*>(device)->format()
                                      : device->devType() == QInternal::Pixmap
                                          ? static_cast<QPixmap*>(device)->toImage().format()
                                          : QImage::Format_Invalid;
        store.endPaint();
        QCOMPARE(surface.image().format(), screen);
        surface.setPenColor(plot::kRed);
        drawLine(surface, 1, QLine(0, 0, 5, 0));
        drawLine(surface, 2, QLine(0, 4, 5, 4));
        QCOMPARE(surface.image().format(), QImage::Format_RGB32);
    }

    void colorsAreBlueGreenRed()
    {
        plot::QImageSurface surface(QSize(8, 8));
        surface.setBrushColor(0x4080FF);
        surface.clear();
        QCOMPARE(surface.image().pixel(3, 3), qRgb(255, 128, 64));
        surface.setPenColor(plot::kRed);
        drawLine(surface, 1, QLine(0, 0, 5, 0));
        QCOMPARE(surface.image().pixel(1, 0), kRedPixel);
    }

    void everyColorReadsBackAsDrawn_data()
    {
        QTest::addColumn<plot::Color>("color");
        QTest::addColumn<QRgb>("pixel");
        QTest::newRow("black") << plot::kBlack << kBlackPixel;
        QTest::newRow("white") << plot::kWhite << kWhitePixel;
        QTest::newRow("red") << plot::kRed << kRedPixel;
        QTest::newRow("blue, five bits") << plot::Color(0xFF0000) << qRgb(0, 0, 255);
        QTest::newRow("green, six bits") << plot::Color(0x00FF00) << qRgb(0, 255, 0);
        QTest::newRow("grey") << plot::Color(0x808080) << qRgb(128, 128, 128);
        QTest::newRow("red one step off") << plot::Color(0x0000FE) << qRgb(254, 0, 0);
        QTest::newRow("green on a six-bit step, between five-bit ones") << plot::Color(0x000400)
                                                                        << qRgb(0, 4, 0);
        QTest::newRow("green between six-bit steps") << plot::Color(0x000600) << qRgb(0, 6, 0);
    }

    // Exact in either width of pen, including colours that 16 bits a pixel
    // would round; what was drawn before in another colour stays as it was.
    void everyColorReadsBackAsDrawn()
    {
        QFETCH(plot::Color, color);
        QFETCH(QRgb, pixel);
        plot::QImageSurface surface(QSize(40, 40));
        surface.setPenColor(plot::kRed);
        drawLine(surface, 2, QLine(0, 30, 39, 30));
        surface.setPenColor(color);
        drawLine(surface, 1, QLine(0, 5, 39, 5));
        drawLine(surface, 2, QLine(0, 15, 39, 15));
        QCOMPARE(surface.image().pixel(20, 5), pixel);
        QCOMPARE(surface.image().pixel(20, 15), pixel);
        QCOMPARE(surface.image().pixel(20, 30), kRedPixel);
        surface.setBrushColor(color);
        surface.clear();
        QCOMPARE(surface.image().pixel(20, 30), pixel);
    }
};

QTEST_MAIN(TestBitmapColors)
#include "tst_bitmap_colors.moc"
