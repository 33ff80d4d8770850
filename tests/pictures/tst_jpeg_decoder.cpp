// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// decodeJpeg and loadFormulaPicture: correct pixels for good data, and a
// PictureError naming the picture, never a crash or exit, for bad data.

#include "jpeg_header.h"
#include "pictures/formula_picture.h"
#include "pictures/jpeg_decoder.h"
#include "pictures/picture_error.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QtTest>

#include <stdexcept>
#include <type_traits>

// Feeds intact, freshly encoded and damaged JPEG bytes to the decoder and checks either the pixels
// or the exception that comes back. Damaged samples are mostly cut or patched from the embedded
// cubic picture at offsets taken from its markers, while Qt's own encoder supplies images of known
// colour. A function ending in _data fills a table, and Qt Test runs the function of the same name
// once for each row. The assertion lets loadRejects catch std::runtime_error and still receive a
// PictureError.
static_assert(std::is_base_of_v<std::runtime_error, pictures::PictureError>);

namespace {

// A file that cannot be opened gives an empty array, which initTestCase turns into a failure
// before the other tests cut and patch it.
QByteArray goodJpeg()
{
    QFile file(QStringLiteral(":/formulas/cubic.jpg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns an empty array if Qt cannot write the format; quality -1 leaves the choice to the
// format's handler.
QByteArray encodeWithQt(const QImage& image, const char* format, int quality = -1)
{
    QByteArray bytes;
    // The buffer writes straight into bytes, so bytes must be declared first and outlive it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    return writer.write(image) ? bytes : QByteArray();
}

// A copy of data with the byte at offset set to value.
QByteArray patched(QByteArray data, qsizetype offset, unsigned char value)
{
    // The array is passed by value, so this write leaves the caller's bytes alone and calls can be
    // nested; offset must lie inside the data.
    data[offset] = static_cast<char>(value);
    return data;
}

// Compares channel by channel because JPEG is lossy and exact equality would fail on a correct
// decode.
bool near(QRgb actual, QColor expected, int tolerance)
{
    return std::abs(qRed(actual) - expected.red()) <= tolerance
        && std::abs(qGreen(actual) - expected.green()) <= tolerance
        && std::abs(qBlue(actual) - expected.blue()) <= tolerance;
}

}  // namespace

class JpegDecoderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(!goodJpeg().isEmpty(), "the sample picture is not among the resources");
    }

    // Red and blue halves come back red and blue, in place: catches swapped
    // channels and rows written to the wrong line.
    void decodesColoursInPlace()
    {
        if (!QImageWriter::supportedImageFormats().contains("jpeg"))
            QSKIP("Qt cannot write a JPEG sample here");
        // The colour borders at x = 32 and y = 32 fall on multiples of 16, so no JPEG block mixes
        // two colours. The pixels checked below lie at least 8 away from the borders, clear of any
        // smoothing of the chroma.
        QImage sample(64, 48, QImage::Format_RGB32);
        sample.fill(Qt::red);
        for (int y = 0; y < 48; ++y)
            for (int x = 32; x < 64; ++x)
                sample.setPixel(x, y, qRgb(0, 0, 255));
        // The white corner makes top and bottom differ: in an image decoded upside down, (8, 8)
        // would be white instead of red.
        for (int y = 32; y < 48; ++y)
            for (int x = 0; x < 32; ++x)
                sample.setPixel(x, y, qRgb(255, 255, 255));

        const QImage image = pictures::decodeJpeg(encodeWithQt(sample, "jpeg", 100), "sample");
        QCOMPARE(image.size(), QSize(64, 48));
        QVERIFY(near(image.pixel(8, 8), Qt::red, 24));
        QVERIFY(near(image.pixel(56, 8), Qt::blue, 24));
        QVERIFY(near(image.pixel(8, 40), Qt::white, 24));
        QVERIFY(near(image.pixel(56, 40), Qt::blue, 24));
    }

    // A one-component file comes back as an RGB image of equal channels.
    void decodesGreyscale()
    {
        if (!QImageWriter::supportedImageFormats().contains("jpeg"))
            QSKIP("Qt cannot write a JPEG sample here");
        QImage sample(16, 16, QImage::Format_Grayscale8);
        sample.fill(QColor(90, 90, 90));
        const QByteArray data = encodeWithQt(sample, "jpeg", 100);
        QString error;
        // Confirms that the encoder really wrote one component; otherwise the decode below would
        // only repeat the colour case.
        const auto header = readJpegHeader(data, error);
        QVERIFY2(header, qPrintable(error));
        QCOMPARE(header->components, 1);

        const QImage image = pictures::decodeJpeg(data, "grey sample");
        QCOMPARE(image.size(), QSize(16, 16));
        QVERIFY(near(image.pixel(7, 7), QColor(90, 90, 90), 4));
    }

    void rejectsBadData_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("problem");

        const QByteArray good = goodJpeg();
        // These offsets point at the 0xFF that opens a marker: +1 is the marker code, +2 and +3
        // the segment length, and the contents start at +4.
        const qsizetype frame = findSegment(good, 0xC0);
        const qsizetype huffman = findSegment(good, 0xC4);
        const qsizetype quantisation = findSegment(good, 0xDB);
        const qsizetype scan = good.indexOf(QByteArray("\xFF\xDA", 2));
        // Offset 0 holds the start-of-image marker, so a segment that was found lies above 0. The
        // rows below must not patch or cut at an offset that was not found.
        QVERIFY(frame > 0 && huffman > 0 && quantisation > 0 && scan > 0);
        // The big-endian length counts its own two bytes but not the marker, hence the added 2:
        // for three components it is 12, so the compressed data starts 14 bytes after the marker.
        const qsizetype scanHeader = 2 + (uchar(good[scan + 2]) << 8 | uchar(good[scan + 3]));
        const QByteArray endOfImage("\xFF\xD9", 2);

        QTest::newRow("empty") << QByteArray() << "Empty input file";
        QTest::newRow("text") << QByteArray("y = ax + b") << "Not a JPEG file";
        QImage square(8, 8, QImage::Format_RGB32);
        square.fill(Qt::black);
        QTest::newRow("png") << encodeWithQt(square, "png") << "Not a JPEG file";
        QTest::newRow("start marker only") << good.left(2) << "Premature end of JPEG file";
        // Six bytes take in the marker, the length, the precision and the first byte of the
        // height, so the cut falls inside a field.
        QTest::newRow("cut in the header") << good.left(frame + 6) << "Premature end of JPEG file";
        QTest::newRow("cut in the scan") << good.left(good.size() / 2)
                                         << "Premature end of JPEG file";
        QTest::newRow("end marker missing") << good.chopped(2) << "Premature end of JPEG file";
        // Here the file ends properly but the compressed data runs out. libjpeg only warns of this
        // and would fill in the rest, so the row passes only if the decoder treats the warning as
        // a failure.
        QTest::newRow("scan ends early") << good.left(scan + scanHeader + 40) + endOfImage
                                         << "premature end of data segment";
        QTest::newRow("no scan") << good.left(scan) + endOfImage << "missing SOS marker";
        // Frame header: marker, length (2), precision, height (2), width (2).
        QTest::newRow("12-bit samples") << patched(good, frame + 4, 12)
                                        << "Unsupported JPEG data precision 12";
        // The width occupies two bytes, at +7 and +8, and both must be cleared to make it zero.
        QTest::newRow("zero width") << patched(patched(good, frame + 7, 0), frame + 8, 0)
                                    << "Empty JPEG image";
        QTest::newRow("lossless process") << patched(good, frame + 1, 0xC3)
                                          << "Unsupported JPEG process";
        // Byte +4 is the table's class and number; +5 counts its codes of one bit, and 255 of
        // those cannot exist.
        QTest::newRow("bad Huffman table") << patched(good, huffman + 5, 0xFF)
                                           << "Bogus Huffman table definition";
        // The high half of this byte is the precision and the low half the table number; 0x07 asks
        // for table 7, while JPEG has only 0 to 3.
        QTest::newRow("bad quantisation table") << patched(good, quantisation + 4, 0x07)
                                                << "Bogus DQT index 7";
    }

    void rejectsBadData()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, problem);
        // The row's tag becomes part of the picture name, so a name left over from another row
        // would not match.
        const QString name = QStringLiteral("sample %1").arg(QTest::currentDataTag());
        try {
            const QImage image = pictures::decodeJpeg(data, name);
            // Reached only if nothing was thrown; an exception of another type passes the handler
            // below and fails the test too.
            QFAIL(qPrintable(QStringLiteral("decoded as %1 x %2").arg(image.width()).arg(image.height())));
        } catch (const pictures::PictureError& error) {
            QCOMPARE(error.picture(), name);
            const QString message = QString::fromUtf8(error.what());
            QVERIFY2(message.contains(QLatin1Char('"') + name + QLatin1Char('"')), qPrintable(message));
            QVERIFY2(message.contains(problem), qPrintable(message));
        }
    }

    // After any number of failures the decoder still works.
    void decodesAfterFailures()
    {
        for (int i = 0; i < 3; ++i)
            QVERIFY_THROWS_EXCEPTION(pictures::PictureError,
                                     pictures::decodeJpeg(goodJpeg().left(300), "cut"));
        QCOMPARE(pictures::decodeJpeg(goodJpeg(), "whole").size(), QSize(195, 32));
    }

    void loadRejects_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("problem");
        QTest::newRow("missing") << ":/formulas/missing.jpg" << "cannot open it";
        // The expected text shows that a resource folder opens but yields no bytes, so it is the
        // decoder that refuses it, not the check on opening.
        QTest::newRow("folder") << ":/formulas" << "Empty input file";
        QTest::newRow("not a JPEG") << ":/icons/krivogram.ico" << "Not a JPEG file";
    }

    void loadRejects()
    {
        QFETCH(QString, path);
        QFETCH(QString, problem);
        try {
            pictures::loadFormulaPicture(path);
            QFAIL("loaded");
        } catch (const std::runtime_error& error) {
            const QString message = QString::fromUtf8(error.what());
            QVERIFY2(message.contains(QLatin1Char('"') + path + QLatin1Char('"')), qPrintable(message));
            QVERIFY2(message.contains(problem), qPrintable(message));
        }
    }
};

// QImage needs no GUI application, but Qt finds its image format plugins through the core
// application that this macro creates.
QTEST_GUILESS_MAIN(JpegDecoderTest)
#include "tst_jpeg_decoder.moc"
