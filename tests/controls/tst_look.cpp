// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/colors.h"
#include "controls/timage.h"
#include "controls/tlabel.h"
#include "controls/tpanel.h"
#include "plot/surface.h"

#include <QPainter>
#include <QTest>

using namespace controls;

namespace {

// Renders panels, labels and images off screen with grab() and compares single pixels of the
// result with expected colours; colour conversion, label size and bitmap lifetime are checked
// through return values instead. Each test builds its own widgets, with the parent on the stack
// owning its children, so no test depends on what another left behind. Widget coordinates serve
// directly as image coordinates, which holds only at a device pixel ratio of 1.
const QRgb kYellow = colorFromBgr(0x35FDF8).rgb();
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);

QRgb rgbAt(const QImage& image, QPoint at)
{
    // Forces the alpha byte to 255, as qRgb() and QColor::rgb() of an opaque colour have it, so
    // that comparisons depend on red, green and blue alone.
    return image.pixel(at) | 0xFF000000u;
}

QRgb rgbAt(const QImage& image, int x, int y)
{
    return rgbAt(image, QPoint(x, y));
}

}  // namespace

// Qt Test runs each private slot as a test; a slot ending in _data runs first and supplies the
// rows for the slot of the same name without the suffix.
class TestLook : public QObject {
    Q_OBJECT
private slots:
    void colorFromBgrPutsRedInTheLowByte_data();
    void colorFromBgrPutsRedInTheLowByte();

    void panelFillAndBevel_data();
    void panelFillAndBevel();
    void panelFollowsTheHighlightColour();

    void labelIsTransparent();
    void labelSizesItselfToItsText();

    void plotImageHasNoBitmapUntilDrawnOn();
    void plotImageShowsWhatIsDrawn();
    void pictureIsCutOffAtTheControlsEdges_data();
    void pictureIsCutOffAtTheControlsEdges();
};

void TestLook::colorFromBgrPutsRedInTheLowByte_data()
{
    QTest::addColumn<uint>("bgr");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("red") << 0x0000FFu << QColor(255, 0, 0);
    // Low byte 0xF8 gives red 248, the middle byte 0xFD green 253, and the high byte 0x35 blue 53.
    QTest::newRow("yellow") << 0x35FDF8u << QColor(248, 253, 53);
    QTest::newRow("green") << 0x34FE53u << QColor(83, 254, 52);
    QTest::newRow("purple") << 0x9E00BFu << QColor(191, 0, 158);
    QTest::newRow("orange") << 0x4080FFu << QColor(255, 128, 64);
    QTest::newRow("maroon") << 0x000080u << QColor(128, 0, 0);
    QTest::newRow("white") << 0xFFFFFFu << QColor(255, 255, 255);
}

void TestLook::colorFromBgrPutsRedInTheLowByte()
{
    QFETCH(uint, bgr);
    QFETCH(QColor, expected);
    QCOMPARE(colorFromBgr(bgr), expected);
}

void TestLook::panelFillAndBevel_data()
{
    QTest::addColumn<uint>("bgr");
    QTest::newRow("yellow") << 0x35FDF8u;
    QTest::newRow("maroon") << 0x000080u;
}

void TestLook::panelFillAndBevel()
{
    QFETCH(uint, bgr);
    TPanel panel;
    panel.setColor(colorFromBgr(bgr));
    panel.resize(40, 30);
    const QImage shot = panel.grab().toImage();
    const QRgb fill = colorFromBgr(bgr).rgb();
    const QRgb light = panel.palette().color(QPalette::Light).rgb();
    const QRgb dark = panel.palette().color(QPalette::Dark).rgb();
    // With equal bevel colours the edge checks below could not tell which side is lit.
    QVERIFY(light != dark);

    QCOMPARE(rgbAt(shot, 20, 15), fill);
    QCOMPARE(rgbAt(shot, 1, 1), fill);  // the bevel is one pixel wide
    QCOMPARE(rgbAt(shot, 38, 28), fill);
    // Edges are probed at their middles, away from the corners where light meets dark. At 40 by 30
    // the last column is 39 and the last row 29.
    QCOMPARE(rgbAt(shot, 20, 0), light);  // top
    QCOMPARE(rgbAt(shot, 0, 15), light);  // left
    QCOMPARE(rgbAt(shot, 39, 15), dark);  // right
    QCOMPARE(rgbAt(shot, 20, 29), dark);  // bottom
}

void TestLook::panelFollowsTheHighlightColour()
{
    TPanel panel;
    panel.useMenuHighlightColor();
    panel.resize(40, 30);
    QCOMPARE(rgbAt(panel.grab().toImage(), 20, 15), panel.palette().color(QPalette::Highlight).rgb());

    // The panel must follow a later palette change without a second call to
    // useMenuHighlightColor().
    QPalette changed = panel.palette();
    changed.setColor(QPalette::Highlight, qRgb(10, 20, 30));
    panel.setPalette(changed);
    QCOMPARE(rgbAt(panel.grab().toImage(), 20, 15), qRgb(10, 20, 30));
}

void TestLook::labelIsTransparent()
{
    TPanel panel;
    panel.setColor(QColor(kYellow));
    panel.resize(200, 100);
    auto* label = new TLabel("h =", &panel);
    label->setCharHeight(16);
    label->move(20, 30);
    const QImage shot = panel.grab().toImage();
    const QRect area = label->geometry();

    QCOMPARE(rgbAt(shot, area.topLeft()), kYellow);
    // QRect's bottomRight() is inclusive, so this pixel still belongs to the label.
    QCOMPARE(rgbAt(shot, area.bottomRight()), kYellow);
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = rgbAt(shot, x, y);
            QVERIFY(pixel != kWhite);  // no box of its own behind the text
            ink += pixel != kYellow;
        }
    // A label that drew nothing would pass every check above.
    QVERIFY(ink > 0);
}

void TestLook::labelSizesItselfToItsText()
{
    QWidget parent;
    auto* label = new TLabel(QString::fromUtf8("параметры функции"), &parent);
    label->move(285, 32);
    const QSize plain = label->size();
    QVERIFY(plain.width() > 0 && plain.height() > 0);

    label->setText(QString::fromUtf8("параметры функции "));
    QVERIFY(label->width() > plain.width());  // the trailing blank counts

    auto* letter = new TLabel("a", &parent);
    letter->move(272, 56);
    const QSize defaultSize = letter->size();
    letter->setCharHeight(21);
    QCOMPARE(letter->font().pixelSize(), 21);
    // The other label never had its height set, so it serves as the reference for an unchanged
    // family.
    QCOMPARE(letter->font().family(), label->font().family());
    QVERIFY(letter->height() > defaultSize.height());
    // Both labels changed size after being moved; they must grow from a fixed top-left corner.
    QCOMPARE(letter->pos(), QPoint(272, 56));
    QCOMPARE(label->pos(), QPoint(285, 32));
}

void TestLook::plotImageHasNoBitmapUntilDrawnOn()
{
    TImage image;
    image.resize(232, 225);
    QVERIFY(!image.hasBitmap());
    QVERIFY(image.bitmap().isNull());

    // No stroke is needed: once the canvas has been fetched and a brush colour set, the bitmap
    // exists at the control's size of that moment.
    image.canvas().setBrushColor(0xFFFFFF);

    QVERIFY(image.hasBitmap());
    QCOMPARE(image.bitmap().size(), QSize(232, 225));
    // Later size changes do not remake it.
    image.resize(100, 100);
    QCOMPARE(image.bitmap().size(), QSize(232, 225));
}

void TestLook::plotImageShowsWhatIsDrawn()
{
    TPanel panel;
    panel.setColor(QColor(kYellow));
    panel.resize(300, 320);
    auto* image = new TImage(&panel);
    image->setGeometry(24, 64, 232, 232);
    // Before the first drawing the panel shows where the image lies.
    QCOMPARE(rgbAt(panel.grab().toImage(), 24 + 116, 64 + 116), kYellow);

    plot::Surface& canvas = image->canvas();
    // The brush colour must be set before clear(), which fills the bitmap with it.
    canvas.setBrushColor(0xFFFFFF);
    canvas.clear();
    // Pen colours also have red in the low byte, so this is the pure red expected below.
    canvas.setPenColor(0x0000FF);
    canvas.moveTo(0, 116);
    canvas.lineTo(232, 116);
    const QImage shot = panel.grab().toImage();

    QCOMPARE(rgbAt(shot, 24, 64), kWhite);
    QCOMPARE(rgbAt(shot, 24 + 231, 64 + 231), kWhite);
    QCOMPARE(rgbAt(shot, 24 + 100, 64 + 116), qRgb(255, 0, 0));
    // Column 23 is just left of the image, so the fill must not have spilled onto the panel.
    QCOMPARE(rgbAt(shot, 23, 64), kYellow);
}

void TestLook::pictureIsCutOffAtTheControlsEdges_data()
{
    QTest::addColumn<QSize>("control");
    QTest::addColumn<QSize>("picture");
    // Row names describe the picture relative to the control. The four rows cover each pairing of
    // width and height cut or fitting; the visible parts are 191x32, 120x29, 96x53 and 126x35.
    QTest::newRow("wider, shorter") << QSize(191, 35) << QSize(195, 32);
    QTest::newRow("larger both ways") << QSize(120, 29) << QSize(122, 34);
    QTest::newRow("narrower, shorter") << QSize(97, 57) << QSize(96, 53);
    QTest::newRow("narrower, taller") << QSize(128, 35) << QSize(126, 39);
}

void TestLook::pictureIsCutOffAtTheControlsEdges()
{
    QFETCH(QSize, control);
    QFETCH(QSize, picture);
    const QPoint at(32, 16);
    TPanel panel;
    panel.setColor(QColor(kYellow));
    panel.resize(300, 120);
    // A picture with a black frame round its edge, so cut-offs show.
    QImage formula(picture, QImage::Format_RGB32);
    formula.fill(Qt::white);
    // A one-pixel pen draws the right and bottom lines one pixel beyond the rectangle's size,
    // hence the reduction by 1: a 195x32 picture gets its lines at column 194 and row 31. The
    // temporary painter ends with this statement, before the image is handed over.
    QPainter(&formula).drawRect(QRect(QPoint(0, 0), picture).adjusted(0, 0, -1, -1));
    auto* image = new TImage(&panel);
    image->setGeometry(QRect(at, control));
    image->setPicture(formula);

    const QImage shot = panel.grab().toImage();
    // Takes the smaller width and the smaller height independently.
    const QSize shown = control.boundedTo(picture);
    const QRect shownRect(at, shown);

    QCOMPARE(rgbAt(shot, at), kBlack);  // unscaled from the top-left
    QCOMPARE(rgbAt(shot, at + QPoint(1, 1)), kWhite);
    // Inside the frame's corners, so only one frame line can show at a time.
    for (int x = shownRect.left() + 1; x < shownRect.right(); ++x) {
        // The bottom frame line shows only if the whole picture height fits.
        const QRgb bottom = rgbAt(shot, x, shownRect.bottom());
        // A 34-pixel-high picture in a 29-pixel control ends at picture row 28, which is white;
        // the black line at row 33 is cut off.
        QCOMPARE(bottom == kBlack, picture.height() <= control.height());
        // Where the picture is shorter, as 32 in 35, this row is still inside the control, so the
        // uncovered strip must let the panel show through.
        QCOMPARE(rgbAt(shot, x, shownRect.bottom() + 1), kYellow);
    }
    for (int y = shownRect.top() + 1; y < shownRect.bottom(); ++y) {
        const QRgb right = rgbAt(shot, shownRect.right(), y);
        // The same rule across: of 195 columns in a 191-pixel control the last one shown is 190,
        // white, not the frame's 194.
        QCOMPARE(right == kBlack, picture.width() <= control.width());
        QCOMPARE(rgbAt(shot, shownRect.right() + 1, y), kYellow);
    }
}

QTEST_MAIN(TestLook)
#include "tst_look.moc"
