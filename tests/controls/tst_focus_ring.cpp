// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard focus as a pupil sees it, on each of the six panel colours:
// a ring at least two pixels wide that stands out 3:1 from the panel round
// a value box with its spinner, a name box and a track bar; and without
// the focus, not a pixel of it.

#include "controls/colors.h"
#include "controls/tlabel.h"
#include "controls/tnamebox.h"
#include "controls/tpanel.h"
#include "controls/ttrackbar.h"
#include "controls/tupdown.h"
#include "controls/tvaluebox.h"
#include "wcag_contrast.h"

#include <QTest>

#include <algorithm>
#include <cmath>

using namespace controls;

namespace {

constexpr quint32 kHighlight = 0;  // the cubic's panel: the menu highlight colour

// A panel as the window has one, with a bystander elsewhere to hold the
// focus away from it.
struct Fixture {
    QWidget window;
    TPanel* panel = new TPanel(&window);
    TLabel* letter = new TLabel(QStringLiteral("a"), panel);
    TValueBox* value = new TValueBox(QString(), panel);
    TUpDown* spinner = new TUpDown(panel);
    TNameBox* name = new TNameBox(QStringLiteral("Парабола"), panel);
    TTrackBar* bar = new TTrackBar(panel);
    TNameBox* bystander = new TNameBox(QStringLiteral("elsewhere"), &window);

    explicit Fixture(quint32 bgr)
    {
        if (bgr == kHighlight)
            panel->useMenuHighlightColor();
        else
            panel->setColor(colorFromBgr(bgr));
        panel->setGeometry(0, 0, 416, 336);
        letter->setCharHeight(24);
        letter->move(285, 72);
        value->setGeometry(280, 112, 25, 23);
        spinner->resize(16, 23);
        spinner->setMin(-10);
        spinner->setMax(10);
        spinner->setAssociate(value);
        spinner->setPosition(1);
        name->setGeometry(80, 304, 72, 23);
        bar->setGeometry(267, 256, 131, 25);
        bar->setMin(5);
        bar->setMax(50);
        bar->setPosition(20);
        bystander->setGeometry(420, 10, 80, 23);
        window.resize(520, 340);
        window.show();
    }

    QImage shot() { return panel->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

}  // namespace

class TestFocusRing : public QObject {
    Q_OBJECT
private slots:
    void ringStandsOutOnEveryPanel_data();
    void ringStandsOutOnEveryPanel();
};

void TestFocusRing::ringStandsOutOnEveryPanel_data()
{
    QTest::addColumn<quint32>("bgr");
    QTest::addColumn<QString>("control");
    const std::pair<const char*, quint32> panels[] = {{"cubic", kHighlight}, {"line", 0x35FDF8},
                                                      {"parabola", 0x34FE53}, {"hyperbola", 0x9E00BF},
                                                      {"exponential", 0x4080FF}, {"logarithm", 0x000080}};
    for (const auto& [panel, bgr] : panels)
        for (const char* control : {"value box", "name box", "track bar"})
            QTest::addRow("%s, %s", panel, control) << bgr << QString::fromLatin1(control);
}

void TestFocusRing::ringStandsOutOnEveryPanel()
{
    QFETCH(quint32, bgr);
    QFETCH(QString, control);
    Fixture f(bgr);
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    const QRgb panelColour = f.panel->color().rgb();

    // The band the ring must fill, and the control's own pixels, which the
    // focus may change (a box selects its text).
    QRect band;
    QRect own;
    QWidget* focused = nullptr;
    if (control == "value box") {
        focused = f.value;
        own = f.value->geometry() | f.spinner->geometry();
        band = own.adjusted(-2, -2, 2, 2);  // outside the box and its spinner
    } else if (control == "name box") {
        focused = f.name;
        own = f.name->geometry();
        band = own.adjusted(-2, -2, 2, 2);
    } else {
        focused = f.bar;
        own = f.bar->geometry().adjusted(2, 2, -2, -2);
        band = f.bar->geometry();  // along the bar's own edge
    }
    const auto inBand = [&](QPoint p) { return band.contains(p) && !own.contains(p); };

    f.bystander->setFocus(Qt::TabFocusReason);
    const QImage without = f.shot();
    focused->setFocus(Qt::TabFocusReason);
    const QImage with = f.shot();

    double weakest = 21;
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x)
            if (inBand({x, y}))
                weakest = std::min(weakest, wcagContrast(with.pixel(x, y), panelColour));
    QVERIFY2(weakest >= 3.0, qPrintable(QStringLiteral("the ring's weakest pixel: %1:1").arg(weakest)));

    // Without the focus, nothing of it; with it, nothing changes beyond it.
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x) {
            if (inBand({x, y}) && control != "track bar")
                QCOMPARE(without.pixel(x, y), panelColour);
            if (!band.contains(x, y) && with.pixel(x, y) != without.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("(%1, %2) changed with the focus").arg(x).arg(y)));
        }
}

QTEST_MAIN(TestFocusRing)
#include "tst_focus_ring.moc"
