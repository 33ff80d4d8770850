// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The six formula pictures as compiled into the program: file properties
// as libjpeg reads them, decoding, and where their ink lies.

#include "jpeg_header.h"
#include "pictures/formula_picture.h"
#include "pictures/jpeg_decoder.h"

#include <QFile>
#include <QImage>
#include <QRect>
#include <QtTest>

namespace {

QString resourcePath(const QString& name)
{
    return QStringLiteral(":/formulas/%1.jpg").arg(name);
}

// Each picture with its size and the part of it that its control shows:
// some controls are smaller than their pictures and cut them off.
void addPictureRows()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("shown");
    QTest::newRow("cubic") << "cubic" << QSize(195, 32) << QSize(191, 32);
    QTest::newRow("line") << "line" << QSize(122, 34) << QSize(120, 29);
    QTest::newRow("parabola") << "parabola" << QSize(148, 33) << QSize(144, 33);
    QTest::newRow("hyperbola") << "hyperbola" << QSize(96, 53) << QSize(96, 53);
    QTest::newRow("exponential") << "exponential" << QSize(99, 34) << QSize(99, 34);
    QTest::newRow("logarithm") << "logarithm" << QSize(126, 39) << QSize(126, 35);
}

// JPEG leaves faint ringing round the letters; ink and paper are far
// from these bounds either way.
constexpr int kPaperAtLeast = 200;
constexpr int kInkBelow = 128;

}  // namespace

class FormulaPicturesTest : public QObject {
    Q_OBJECT

private slots:
    void headerAsLibjpegReadsIt_data() { addPictureRows(); }
    void headerAsLibjpegReadsIt()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFile file(resourcePath(name));
        QVERIFY2(file.open(QIODevice::ReadOnly), "the picture is not among the resources");
        const QByteArray data = file.readAll();

        QString error;
        const std::optional<JpegHeader> header = readJpegHeader(data, error);
        QVERIFY2(header, qPrintable(error));
        QVERIFY(header->sawJfif);
        QCOMPARE(header->jfifMajor, 1);
        QCOMPARE(header->jfifMinor, 1);
        QCOMPARE(header->densityUnit, 1);
        QCOMPARE(header->xDensity, 96);
        QCOMPARE(header->yDensity, 96);
        QCOMPARE(header->precision, 8);
        QCOMPARE(header->components, 3);
        QCOMPARE(header->colorSpace, JCS_YCbCr);
        const QList<QPair<int, int>> sampling{{2, 2}, {1, 1}, {1, 1}};
        QCOMPARE(header->sampling, sampling);
        QVERIFY(!header->progressive);
        QVERIFY(!header->arithmetic);
        QCOMPARE(frameMarker(data), 0xC0);  // baseline sequential
        QCOMPARE(QSize(header->width, header->height), size);
    }

    void decodesAtPictureSize_data() { addPictureRows(); }
    void decodesAtPictureSize()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFile file(resourcePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(pictures::decodeJpeg(file.readAll(), name).size(), size);
        QCOMPARE(pictures::loadFormulaPicture(resourcePath(name)).size(), size);
    }

    // Black on white, and no ink where the control cuts the picture off or
    // in the two pixels next to that edge.
    void inkStaysInShownPart_data() { addPictureRows(); }
    void inkStaysInShownPart()
    {
        QFETCH(QString, name);
        QFETCH(QSize, shown);
        const QImage image = pictures::loadFormulaPicture(resourcePath(name));
        const QRect clear = QRect(QPoint(0, 0), shown).adjusted(2, 2, -2, -2);

        QRect ink;
        int lightest = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const int grey = qGray(image.pixel(x, y));
                lightest = std::max(lightest, grey);
                if (grey < kInkBelow)
                    ink |= QRect(x, y, 1, 1);
                else if (!clear.contains(x, y))
                    QVERIFY2(grey >= kPaperAtLeast,
                             qPrintable(QStringLiteral("smudge at %1,%2").arg(x).arg(y)));
            }
        }
        QVERIFY2(lightest >= 250, "the paper is not white");
        QVERIFY2(!ink.isEmpty(), "no formula");
        QVERIFY2(clear.contains(ink),
                 qPrintable(QStringLiteral("ink spans %1,%2 to %3,%4")
                                .arg(ink.left())
                                .arg(ink.top())
                                .arg(ink.right())
                                .arg(ink.bottom())));
        // A formula set at a legible size fills most of the shown width.
        QVERIFY2(ink.width() >= shown.width() / 2, qPrintable(QString::number(ink.width())));
        QVERIFY2(ink.height() >= 14, qPrintable(QString::number(ink.height())));
    }
};

QTEST_GUILESS_MAIN(FormulaPicturesTest)
#include "tst_formula_pictures.moc"
