// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the application object takes from the program's resources: the
// window font, Qt's texts in Russian (CTest runs this under LANG=C) and
// the icon with every image of its file.

#include "controls/app_assets.h"
#include "controls/tapplication.h"
#include "controls/tnamebox.h"

#include <QAbstractButton>
#include <QFile>
#include <QFontInfo>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QtEndian>

#include <memory>

using controls::TNameBox;

namespace {

// Zero past the end: the bound also tells GCC's array-bounds check, in the
// sanitized build, that an empty array is never read.
quint32 dword(const QByteArray& data, qsizetype at)
{
    return at >= 0 && at + 4 <= data.size() ? qFromLittleEndian<quint32>(data.constData() + at) : 0;
}

// The images of the icon file decoded here, apart from Qt's reader: the
// 256-pixel one is a PNG, the others 32-bit bitmaps stored bottom-up, BGRA.
QList<QImage> iconImagesByHand()
{
    QFile file(QStringLiteral(":/icons/krivogram.ico"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    QList<QImage> images;
    const int count = int(dword(data, 4) & 0xFFFF);
    for (int i = 0; i < count; ++i) {
        const qsizetype entry = 6 + 16 * i;
        const QByteArray bytes = data.mid(dword(data, entry + 12), dword(data, entry + 8));
        if (bytes.startsWith("\x89PNG")) {
            images << QImage::fromData(bytes, "PNG").convertToFormat(QImage::Format_ARGB32);
            continue;
        }
        const int size = int(dword(bytes, 4));
        QImage image(size, size, QImage::Format_ARGB32);
        for (int row = 0; row < size; ++row) {
            for (int x = 0; x < size; ++x) {
                const auto* p = reinterpret_cast<const uchar*>(bytes.constData()) + 40 + (row * size + x) * 4;
                image.setPixel(x, size - 1 - row, qRgba(p[2], p[1], p[0], p[3]));
            }
        }
        images << image;
    }
    return images;
}

QString withoutAccelerator(QString text)
{
    return text.section(u'\t', 0, 0).remove(u'&');
}

}  // namespace

class TestAppAssets : public QObject {
    Q_OBJECT
private slots:
    void iconLoadsOnlyTheIconPlugin();  // first: other tests' menus load plugins of their own
    void windowFontIsBundledAndInPixels();
    void contextMenuIsRussian();
    void errorBoxButtonsMatchItsText();
    void iconOffersEveryImageOfItsFile();
    void iconScalesTheNextLargerImage();
};

void TestAppAssets::windowFontIsBundledAndInPixels()
{
    const QFont font = QApplication::font();
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(font.pixelSize(), 12);
    QCOMPARE(font.pointSize(), -1);  // no dpi comes into it
}

// A name box's menu, item by item, as Qt's Russian translation has it.
void TestAppAssets::contextMenuIsRussian()
{
    QCOMPARE(qEnvironmentVariable("LANG"), QStringLiteral("C"));
    QWidget window;
    auto* box = new TNameBox(QStringLiteral("Парабола"), &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(box, &event);
    std::unique_ptr<QMenu> menu(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    QVERIFY(menu);
    QStringList items;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            items << withoutAccelerator(action->text());
    const QStringList expected{
        QStringLiteral("Отменить действие"), QStringLiteral("Повторить действие"), QStringLiteral("Вырезать"),
        QStringLiteral("Копировать"), QStringLiteral("Вставить"), QStringLiteral("Удалить"),
        QStringLiteral("Выделить всё"),
    };
    QCOMPARE(items, expected);
}

// The box's text tells the pupil to press OK or Cancel: so its buttons say.
void TestAppAssets::errorBoxButtonsMatchItsText()
{
    QStringList buttons;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        buttons << withoutAccelerator(box->button(QMessageBox::Ok)->text())
                << withoutAccelerator(box->button(QMessageBox::Cancel)->text());
        box->button(QMessageBox::Ok)->click();
    });
    static_cast<controls::TApplication*>(qApp)->ShowException(QStringLiteral("Division by zero"));
    QCOMPARE(buttons, (QStringList{"OK", "Cancel"}));
}

// Each of the six sizes, pixel for pixel as the file holds it.
void TestAppAssets::iconOffersEveryImageOfItsFile()
{
    const QIcon icon = controls::applicationIcon();
    const QList<QSize> expectedSizes{{256, 256}, {128, 128}, {64, 64}, {48, 48}, {32, 32}, {16, 16}};
    QCOMPARE(icon.availableSizes(), expectedSizes);
    const QList<QImage> images = iconImagesByHand();
    QCOMPARE(images.size(), expectedSizes.size());
    for (const QImage& expected : images) {
        const QImage shown = icon.pixmap(expected.size(), 1.0).toImage();
        QCOMPARE(shown.size(), expected.size());
        QVERIFY2(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                     == expected.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 qPrintable(QString::number(expected.width())));
    }
}

// A size the file lacks comes from the next larger image, scaled down.
void TestAppAssets::iconScalesTheNextLargerImage()
{
    const QIcon icon = controls::applicationIcon();
    QCOMPARE(icon.actualSize(QSize(24, 24)), QSize(24, 24));
    const QImage shown = icon.pixmap(QSize(24, 24), 1.0).toImage();
    QCOMPARE(shown.size(), QSize(24, 24));
    const QImage from32 = iconImagesByHand().value(4).scaled(24, 24, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied).pixel(12, 12),
             from32.convertToFormat(QImage::Format_ARGB32_Premultiplied).pixel(12, 12));
    QCOMPARE(icon.actualSize(QSize(512, 512)), QSize(256, 256));  // never larger than the file has
}

// Reading the icon brings in Qt's icon plugin and no other image plugin
// (the SVG one would bring Qt Svg along): the window's icon is handed over
// just after the first frame, while start-up is still being paid for.
void TestAppAssets::iconLoadsOnlyTheIconPlugin()
{
    const auto mapped = [] {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
    };
    const char* const others[] = {"/imageformats/libqsvg.so", "/imageformats/libqgif.so",
                                  "/imageformats/libqjpeg.so", "libQt6Svg.so"};
    for (const char* library : others)
        QVERIFY2(!mapped().contains(library), qPrintable(QStringLiteral("%1 before the icon").arg(library)));

    const QIcon icon = controls::applicationIcon();
    for (const QSize& size : icon.availableSizes())
        QVERIFY(!icon.pixmap(size, 1.0).isNull());
    const QByteArray after = mapped();
    QVERIFY(after.contains("/imageformats/libqico.so"));
    for (const char* library : others)
        QVERIFY2(!after.contains(library), library);
}

int main(int argc, char** argv)
{
    controls::TApplication application(argc, argv);
    TestAppAssets test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_app_assets.moc"
