// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The application icon as compiled into the program: the icon file's own
// structure, read byte by byte, and what Qt makes of it.

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QtEndian>
#include <QtTest>

namespace {

const QString kIconPath = QStringLiteral(":/icons/krivogram.ico");
const QList<int> kSizes{256, 128, 64, 48, 32, 16};

QByteArray iconFile()
{
    QFile file(kIconPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Zero past the end: the bound also tells GCC's array-bounds check, in the
// sanitized build, that an empty array is never read.
quint16 word(const QByteArray& data, qsizetype at)
{
    return at >= 0 && at + 2 <= data.size() ? qFromLittleEndian<quint16>(data.constData() + at) : 0;
}

quint32 dword(const QByteArray& data, qsizetype at)
{
    return at >= 0 && at + 4 <= data.size() ? qFromLittleEndian<quint32>(data.constData() + at) : 0;
}

struct Entry {
    int width;
    int height;
    int colours;
    int reserved;
    int planes;
    int bitCount;
    quint32 bytes;
    quint32 offset;
};

QList<Entry> directory(const QByteArray& data)
{
    QList<Entry> entries;
    for (int i = 0; i < word(data, 4) && 6 + 16 * (i + 1) <= data.size(); ++i) {
        const qsizetype at = 6 + 16 * i;
        // A width or height of 256 is stored as 0.
        entries.append({uchar(data[at]) ? uchar(data[at]) : 256,
                        uchar(data[at + 1]) ? uchar(data[at + 1]) : 256, uchar(data[at + 2]),
                        uchar(data[at + 3]), word(data, at + 4), word(data, at + 6),
                        dword(data, at + 8), dword(data, at + 12)});
    }
    return entries;
}

void addSizeRows()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("size");
    for (int i = 0; i < kSizes.size(); ++i)
        QTest::addRow("%d", kSizes[i]) << i << kSizes[i];
}

bool isRed(QRgb p) { return qAlpha(p) == 255 && qRed(p) > 180 && qGreen(p) < 90 && qBlue(p) < 90; }
bool isBlack(QRgb p) { return qAlpha(p) == 255 && qRed(p) < 50 && qGreen(p) < 50 && qBlue(p) < 50; }
bool isWhite(QRgb p) { return qAlpha(p) == 255 && qRed(p) > 240 && qGreen(p) > 240 && qBlue(p) > 240; }

}  // namespace

class AppIconTest : public QObject {
    Q_OBJECT

private slots:
    void directoryListsSixSizesInOrder()
    {
        const QByteArray data = iconFile();
        QVERIFY2(data.size() > 6, "the icon is not among the resources");
        QCOMPARE(word(data, 0), 0);  // reserved
        QCOMPARE(word(data, 2), 1);  // an icon, not a cursor
        QCOMPARE(word(data, 4), 6);

        const QList<Entry> entries = directory(data);
        QCOMPARE(entries.size(), 6);
        quint32 nextOffset = 6 + 16 * 6;
        for (int i = 0; i < entries.size(); ++i) {
            const Entry& e = entries[i];
            QCOMPARE(e.width, kSizes[i]);
            QCOMPARE(e.height, kSizes[i]);
            QCOMPARE(e.colours, 0);
            QCOMPARE(e.reserved, 0);
            QCOMPARE(e.planes, 1);
            QCOMPARE(e.bitCount, 32);
            // The images follow the directory back to back, filling the file.
            QCOMPARE(e.offset, nextOffset);
            nextOffset += e.bytes;
        }
        QCOMPARE(qsizetype(nextOffset), data.size());
    }

    // The 256-pixel image is PNG data, RGBA at 8 bits a channel; the others
    // are 32-bit bitmaps of doubled height (colours, then the AND mask).
    void imageEncoding_data() { addSizeRows(); }
    void imageEncoding()
    {
        QFETCH(int, index);
        QFETCH(int, size);
        const QByteArray data = iconFile();
        const QList<Entry> entries = directory(data);
        QVERIFY(index < entries.size());
        const QByteArray image = data.mid(entries[index].offset, entries[index].bytes);

        if (size == 256) {
            QVERIFY(image.startsWith("\x89PNG\r\n\x1a\n"));
            QCOMPARE(image.mid(12, 4), QByteArray("IHDR"));
            QCOMPARE(qFromBigEndian<quint32>(image.constData() + 16), 256u);
            QCOMPARE(qFromBigEndian<quint32>(image.constData() + 20), 256u);
            QCOMPARE(int(uchar(image[24])), 8);  // bits per channel
            QCOMPARE(int(uchar(image[25])), 6);  // RGB with alpha
            return;
        }
        const qsizetype maskStride = (size + 31) / 32 * 4;
        QCOMPARE(image.size(), 40 + size * size * 4 + maskStride * size);
        QCOMPARE(dword(image, 0), 40u);
        QCOMPARE(qint32(dword(image, 4)), size);
        QCOMPARE(qint32(dword(image, 8)), 2 * size);
        QCOMPARE(word(image, 12), 1);
        QCOMPARE(word(image, 14), 32);
        QCOMPARE(dword(image, 16), 0u);  // uncompressed
    }

    // Readers without alpha support go by the mask: it must hide exactly
    // the fully transparent pixels.
    void maskMatchesAlpha_data() { addSizeRows(); }
    void maskMatchesAlpha()
    {
        QFETCH(int, index);
        QFETCH(int, size);
        if (size == 256)
            QSKIP("the PNG image carries no mask");
        const QByteArray data = iconFile();
        const QList<Entry> entries = directory(data);
        QVERIFY(index < entries.size());
        const QByteArray image = data.mid(entries[index].offset, entries[index].bytes);
        const qsizetype maskStride = (size + 31) / 32 * 4;
        const qsizetype maskStart = 40 + qsizetype(size) * size * 4;

        int transparent = 0;
        for (int row = 0; row < size; ++row) {  // bottom-up, like the colours
            for (int x = 0; x < size; ++x) {
                const int alpha = uchar(image[40 + (qsizetype(row) * size + x) * 4 + 3]);
                const bool masked = uchar(image[maskStart + row * maskStride + x / 8]) & (0x80 >> (x % 8));
                QCOMPARE(masked, alpha == 0);
                transparent += alpha == 0;
            }
        }
        QVERIFY2(transparent > 0, "the rounded corners should be transparent");
    }

    // Qt's ico reader sees the six images in order, each an emblem with a
    // transparent corner, white paper, black axes and a red curve.
    void qtReadsEveryImage_data() { addSizeRows(); }
    void qtReadsEveryImage()
    {
        QFETCH(int, index);
        QFETCH(int, size);
        QImageReader reader(kIconPath, "ico");
        QCOMPARE(reader.imageCount(), 6);
        QVERIFY(reader.jumpToImage(index));
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.size(), QSize(size, size));
        QVERIFY(image.hasAlphaChannel());
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(size / 2, size / 2)), 255);

        int red = 0, black = 0, white = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb p = image.pixel(x, y);
                red += isRed(p);
                black += isBlack(p);
                white += isWhite(p);
            }
        }
        QVERIFY2(red >= size && black >= size && white >= size,
                 qPrintable(QStringLiteral("red %1, black %2, white %3").arg(red).arg(black).arg(white)));
    }

    void iconOffersEverySize()
    {
        const QIcon icon(kIconPath);
        QVERIFY(!icon.isNull());
        const QList<QSize> available = icon.availableSizes();
        for (int size : kSizes)
            QVERIFY2(available.contains(QSize(size, size)), qPrintable(QString::number(size)));
    }
};

QTEST_MAIN(AppIconTest)
#include "tst_app_icon.moc"
