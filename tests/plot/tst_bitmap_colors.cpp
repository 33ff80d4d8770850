// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The bitmap surface's colours: what a fresh surface holds, the byte order of
// a colour, and that every colour reads back as drawn at whatever depth the
// bitmap keeps.
#include "surface/qimage_surface.h"
#include "surface_drawing.h"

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
        QTest::addColumn<int>("depth");  // bits a pixel the bitmap needs for it
        QTest::newRow("black") << plot::kBlack << kBlackPixel << 16;
        QTest::newRow("white") << plot::kWhite << kWhitePixel << 16;
        QTest::newRow("red") << plot::kRed << kRedPixel << 16;
        QTest::newRow("blue, five bits") << plot::Color(0xFF0000) << qRgb(0, 0, 255) << 16;
        QTest::newRow("green, six bits") << plot::Color(0x00FF00) << qRgb(0, 255, 0) << 16;
        QTest::newRow("grey") << plot::Color(0x808080) << qRgb(128, 128, 128) << 32;
        QTest::newRow("red one step off") << plot::Color(0x0000FE) << qRgb(254, 0, 0) << 32;
        QTest::newRow("green on a six-bit step, between five-bit ones") << plot::Color(0x000400)
                                                                        << qRgb(0, 4, 0) << 16;
        QTest::newRow("green between six-bit steps") << plot::Color(0x000600) << qRgb(0, 6, 0) << 32;
    }

    // The plots' three colours keep the bitmap at 16 bits a pixel; another
    // colour widens it, and what was drawn before stays as it was, in either
    // width of pen.
    void everyColorReadsBackAsDrawn()
    {
        QFETCH(plot::Color, color);
        QFETCH(QRgb, pixel);
        QFETCH(int, depth);
        plot::QImageSurface surface(QSize(40, 40));
        surface.setPenColor(plot::kRed);
        drawLine(surface, 2, QLine(0, 30, 39, 30));
        surface.setPenColor(color);
        drawLine(surface, 1, QLine(0, 5, 39, 5));
        drawLine(surface, 2, QLine(0, 15, 39, 15));
        QCOMPARE(surface.image().depth(), depth);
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
