// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The layout of a printed caption over its picture: whole at any margins,
// by shrinking, then wrapping, then the picture giving way, in that order.

#include "unit1_print_layout.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QtTest>

namespace {

constexpr double kDpi = 1200;  // the printer's, at high resolution
constexpr double kDotsPerMillimetre = kDpi / 25.4;
const QString kCaption = QStringLiteral("y = −10x³ − 10x² − 10x − 20, h = 50");

}  // namespace

class TestPrintLayout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        device_.setDotsPerMeterX(qRound(kDpi / 0.0254));
        device_.setDotsPerMeterY(qRound(kDpi / 0.0254));
        font_ = QGuiApplication::font();
        font_.setPointSizeF(14);
    }

    // Page sizes in millimetres; what the caption and the picture (116 mm
    // square at its own size) must do there.
    void captionStaysWhole_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<QString>("caption");   // "full", "smaller", "wrapped", "tiny"
        QTest::addColumn<bool>("pictureWhole");
        QTest::newRow("A4, ordinary margins") << 190.0 << 277.0 << "full" << true;
        QTest::newRow("narrow: shrinks on one line") << 70.0 << 277.0 << "smaller" << false;
        QTest::newRow("A4, 95 mm each side: wraps") << 20.0 << 257.0 << "wrapped" << false;
        QTest::newRow("a sliver: smaller than the smallest") << 3.0 << 257.0 << "tiny" << false;
        QTest::newRow("low: the picture gives way") << 190.0 << 60.0 << "full" << false;
    }

    void captionStaysWhole()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(QString, caption);
        QFETCH(bool, pictureWhole);
        const QRectF page(0, 0, width * kDotsPerMillimetre, height * kDotsPerMillimetre);
        const QSizeF picture(116 * kDotsPerMillimetre, 116 * kDotsPerMillimetre);
        const double gap = 6 * kDotsPerMillimetre;
        const PrintedPage laid = layOutPrintedPage(kCaption, font_, page, picture, page.center(), gap, &device_);

        // Whole: the text set in the font chosen fits its place, which is on the page.
        QVERIFY(page.contains(laid.caption));
        const QFontMetricsF metrics(laid.captionFont, &device_);
        const QRectF needed = metrics.boundingRect(laid.caption, kCaptionFlags, kCaption);
        QVERIFY2(needed.width() <= laid.caption.width() + 0.5 && needed.height() <= laid.caption.height() + 0.5,
                 qPrintable(QStringLiteral("%1 x %2 in %3 x %4").arg(needed.width()).arg(needed.height())
                                .arg(laid.caption.width()).arg(laid.caption.height())));
        const double points = laid.captionFont.pointSizeF();
        const bool oneLine = laid.caption.height() < 1.5 * metrics.height();
        if (caption == QLatin1String("full"))
            QVERIFY(points == 14 && oneLine);
        else if (caption == QLatin1String("smaller"))
            QVERIFY2(points < 14 && points >= kSmallestCaptionPoints && oneLine, qPrintable(QString::number(points)));
        else if (caption == QLatin1String("wrapped"))
            QVERIFY2(points == kSmallestCaptionPoints && !oneLine, qPrintable(QString::number(points)));
        else
            QVERIFY2(points < kSmallestCaptionPoints, qPrintable(QString::number(points)));

        // The picture: on the page, under the caption, never stretched.
        QVERIFY(page.adjusted(-0.5, -0.5, 0.5, 0.5).contains(laid.picture));
        QVERIFY(laid.picture.top() >= laid.caption.bottom() + gap - 0.5);
        QCOMPARE(qRound(laid.picture.width()), qRound(laid.picture.height()));
        QCOMPARE(laid.picture.size() == picture, pictureWhole);
        if (!pictureWhole)
            QVERIFY(laid.picture.width() < picture.width());
    }

    // Where the page has room the picture keeps its place at the sheet's
    // centre, and the caption stands centred over it.
    void pictureCentredCaptionOverIt()
    {
        const QRectF page(0, 0, 190 * kDotsPerMillimetre, 277 * kDotsPerMillimetre);
        const QPointF centre(100 * kDotsPerMillimetre, 140 * kDotsPerMillimetre);
        const QSizeF picture(116 * kDotsPerMillimetre, 116 * kDotsPerMillimetre);
        const PrintedPage laid = layOutPrintedPage(kCaption, font_, page, picture, centre, 60, &device_);
        QCOMPARE(laid.picture.center(), centre);
        QVERIFY(std::abs(laid.caption.center().x() - centre.x()) < 1);
        QVERIFY(std::abs(laid.caption.bottom() + 60 - laid.picture.top()) < 1);
    }

private:
    QImage device_{1, 1, QImage::Format_RGB32};
    QFont font_;
};

QTEST_MAIN(TestPrintLayout)
#include "tst_print_layout.moc"
