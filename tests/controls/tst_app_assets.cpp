// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the application object takes from the program's resources: the
// window font, Qt's texts in Russian (CTest runs this under LANG=C) and
// the icon with every image of its file.

#include "controls/app_assets.h"
#include "controls/tapplication.h"
#include "controls/tnamebox.h"
#include "icon_images.h"

#include <QAbstractButton>
#include <QFile>
#include <QFontInfo>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <memory>

using controls::TNameBox;

namespace {

QString withoutAccelerator(QString text)
{
    return text.section(u'\t', 0, 0).remove(u'&');
}

}  // namespace

class TestAppAssets : public QObject {
    Q_OBJECT
private slots:
    void iconLoadsNoImagePlugin();  // first: other tests' menus load plugins of their own
    void windowFontIsBundledAndInPixels();
    void contextMenuIsRussian();
    void errorBoxButtonsMatchItsText();
    void iconOffersEveryImageOfItsFile();
    void iconScalesTheNextLargerImage();
    void windowSystemIconListsTheSmallImages();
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

// Reading every image of the icon brings in no image plugin: not the SVG
// one, which would bring Qt Svg along, nor even Qt's icon plugin, whose
// loading costs more than the bitmaps it would read. The window's icon is
// handed over just after the first frame, while start-up is still being
// paid for.
void TestAppAssets::iconLoadsNoImagePlugin()
{
    const auto mapped = [] {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
    };
    const char* const plugins[] = {"/imageformats/libqico.so", "/imageformats/libqsvg.so", "/imageformats/libqgif.so",
                                   "/imageformats/libqjpeg.so", "libQt6Svg.so"};
    for (const char* library : plugins)
        QVERIFY2(!mapped().contains(library), qPrintable(QStringLiteral("%1 before the icon").arg(library)));

    for (const QIcon& icon : {controls::applicationIcon(), controls::windowSystemIcon()})
        for (const QSize& size : icon.availableSizes())
            QVERIFY(!icon.pixmap(size, 1.0).isNull());
    const QByteArray after = mapped();
    for (const char* library : plugins)
        QVERIFY2(!after.contains(library), library);
}

// The icon handed to the window system lists the sizes a title bar and a
// task bar show, up to 64 pixels, as the file holds them; a larger size
// asked for all the same still comes from the file's larger image.
void TestAppAssets::windowSystemIconListsTheSmallImages()
{
    const QIcon icon = controls::windowSystemIcon();
    QCOMPARE(icon.availableSizes(), (QList<QSize>{{64, 64}, {48, 48}, {32, 32}, {16, 16}}));
    const QList<QImage> images = iconImagesByHand();
    QCOMPARE(images.size(), 6);
    for (const QImage& expected : images) {
        const QImage shown = icon.pixmap(expected.size(), 1.0).toImage();
        QVERIFY2(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                     == expected.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 qPrintable(QString::number(expected.width())));
    }
}

int main(int argc, char** argv)
{
    controls::TApplication application(argc, argv);
    TestAppAssets test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_app_assets.moc"
