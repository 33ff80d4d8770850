// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// --high-contrast: on each of the six panel colours, the labels' text and
// the track bar's ticks read at 4.5:1 or more, measured from grabs with the
// WCAG formula; the panels keep their colours; and without it, both stay
// the original black.

#include "controls/colors.h"
#include "controls/contrast.h"
#include "controls/tlabel.h"
#include "controls/tpanel.h"
#include "controls/ttrackbar.h"
#include "track_bar_geometry.h"
#include "wcag_contrast.h"

#include <QTest>

#include <algorithm>
#include <cmath>

using namespace controls;

namespace {

constexpr quint32 kHighlight = 0;  // the cubic's panel: the menu highlight colour

struct Fixture {
    TPanel panel;
    TLabel* label = new TLabel(QStringLiteral("параметры плоскости"), &panel);
    TTrackBar* bar = new TTrackBar(&panel);

    explicit Fixture(quint32 bgr)
    {
        if (bgr == kHighlight)
            panel.useMenuHighlightColor();
        else
            panel.setColor(colorFromBgr(bgr));
        panel.resize(416, 336);
        label->move(273, 160);
        bar->setGeometry(267, 256, 131, 25);
        bar->setMin(5);
        bar->setMax(50);
        bar->setPosition(20);
        panel.show();
    }
};

// The ink of a region: the pixel that stands out most from the panel.
QRgb strongestInk(const QImage& shot, const QRect& region, QRgb panel)
{
    QRgb ink = panel;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (wcagContrast(shot.pixel(x, y), panel) > wcagContrast(ink, panel))
                ink = shot.pixel(x, y);
    return ink;
}

}  // namespace

class TestHighContrast : public QObject {
    Q_OBJECT
private slots:
    void textsReadOnEveryPanel_data();
    void textsReadOnEveryPanel();
};

void TestHighContrast::textsReadOnEveryPanel_data()
{
    QTest::addColumn<quint32>("bgr");
    QTest::addColumn<bool>("high");
    QTest::addColumn<QRgb>("panelColour");  // kept in both looks
    const QRgb highlight = QPalette().color(QPalette::Highlight).rgb();
    const std::tuple<const char*, quint32, QRgb> panels[] = {
        {"cubic", kHighlight, highlight},           {"line", 0x35FDF8, qRgb(248, 253, 53)},
        {"parabola", 0x34FE53, qRgb(83, 254, 52)},  {"hyperbola", 0x9E00BF, qRgb(191, 0, 158)},
        {"exponential", 0x4080FF, qRgb(255, 128, 64)}, {"logarithm", 0x000080, qRgb(128, 0, 0)}};
    for (const auto& [name, bgr, colour] : panels)
        for (bool high : {true, false})
            QTest::addRow("%s, %s", name, high ? "high contrast" : "original") << bgr << high << colour;
}

void TestHighContrast::textsReadOnEveryPanel()
{
    QFETCH(quint32, bgr);
    QFETCH(bool, high);
    QFETCH(QRgb, panelColour);
    setHighContrast(high);
    Fixture f(bgr);
    QVERIFY(QTest::qWaitForWindowExposed(&f.panel));
    const QImage shot = f.panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
    setHighContrast(false);

    QCOMPARE(shot.pixel(10, 320), panelColour);
    const QRgb text = strongestInk(shot, f.label->geometry(), panelColour);
    // The ticks: below the thumb, inside the bar's edge.
    const QRect thumb = TrackBarGeometry(*f.bar).handle.translated(f.bar->pos());
    const QRect ticks(f.bar->x() + 2, thumb.bottom() + 1, f.bar->width() - 4, f.bar->geometry().bottom() - 2 - thumb.bottom());
    const QRgb tick = strongestInk(shot, ticks, panelColour);
    if (high) {
        QVERIFY2(wcagContrast(text, panelColour) >= 4.5,
                 qPrintable(QStringLiteral("text at %1:1").arg(wcagContrast(text, panelColour))));
        QVERIFY2(wcagContrast(tick, panelColour) >= 4.5,
                 qPrintable(QStringLiteral("ticks at %1:1").arg(wcagContrast(tick, panelColour))));
    } else {
        QCOMPARE(text, qRgb(0, 0, 0));
        QCOMPARE(tick, qRgb(0, 0, 0));
    }
}

QTEST_MAIN(TestHighContrast)
#include "tst_high_contrast.moc"
