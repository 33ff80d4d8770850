// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "unit1_panels.h"

#include <stdexcept>
#include <utility>

using plot::Family;

namespace {

using F = TForm1;

// Ties each function family to the form members that make up its panel; the lookups and the panel
// models below are all read from these rows. The rows hold member pointers, not controls, so the
// table is a compile-time constant and a TForm1 must be supplied to reach a real control. Row
// order is the order of panelTable() and of the models in makePanels(). In each row the spinners
// outnumber the coefficient boxes by one, the last being the scale's, and the loops below count on
// that.
constexpr PanelRow kPanels[] = {
    {Family::Cubic, "cubic", "Кубическая функция", &F::Panel1, &F::Image1, &F::Image3, &F::m, &F::TrackBar1,
     {&F::Edit1, &F::Edit2, &F::Edit3, &F::Edit4}, {&F::UpDown1, &F::UpDown2, &F::UpDown3, &F::UpDown4, &F::UpDown5},
     DECART, GRAPH},
    {Family::StraightLine, "line", "Функция прямой", &F::Panel2, &F::Image5, &F::Image6, &F::m2, &F::TrackBar2,
     {&F::Edit7, &F::Edit8}, {&F::UpDown9, &F::UpDown10, &F::UpDown11}, DECAR, GRAP},
    {Family::Parabola, "parabola", "Парабола", &F::Panel3, &F::Image2, &F::Image4, &F::m1, &F::TrackBar3,
     {&F::Edit5, &F::Edit6, &F::Edit9}, {&F::UpDown6, &F::UpDown7, &F::UpDown8, &F::UpDown13}, DECA, GRA},
    {Family::Hyperbola, "hyperbola", "Гипербола", &F::Panel4, &F::Image7, &F::Image8, &F::m3, &F::TrackBar4,
     {&F::Edit10, &F::Edit11}, {&F::UpDown12, &F::UpDown14, &F::UpDown16}, DEC, GR},
    {Family::Exponential, "exponential", "Показательная функция", &F::Panel5, &F::Image9, &F::Image10, &F::m4,
     &F::TrackBar5, {&F::Edit12, &F::Edit13}, {&F::UpDown15, &F::UpDown17, &F::UpDown19}, DEC1, GR1},
    {Family::Logarithmic, "logarithm", "Логарифмическая функция", &F::Panel7, &F::Image13, &F::Image14, &F::m6,
     &F::TrackBar7, {&F::Edit16, &F::Edit17}, {&F::UpDown22, &F::UpDown23, &F::UpDown24}, DEC2, GR2},
};

}  // namespace

std::vector<controls::TEdit*> PanelRow::coefficientBoxesOf(const TForm1& form) const
{
    std::vector<controls::TEdit*> boxes;
    // The array has four slots, and those a row leaves out are null member pointers, which must
    // not be applied to a form. The straight line fills two, so the loop has to stop at the
    // family's own count.
    for (int i = 0; i < coefficientCount(); ++i)
        boxes.push_back(form.*coefficientBoxes[std::size_t(i)]);
    return boxes;
}

std::span<const PanelRow> panelTable()
{
    return kPanels;
}

const PanelRow& panelRow(Family family)
{
    for (const PanelRow& row : kPanels)
        if (row.family == family)
            return row;
    // Reached only when a Family value has no row in kPanels, so a new family needs its row before
    // anything looks it up.
    throw std::logic_error("a function family without a panel");
}

window::Panels makePanels(TForm1& form)
{
    // The form's member pointers are read here and now, so its controls must already have been
    // created.
    std::vector<window::Panel*> panels;
    for (const PanelRow& row : kPanels) {
        window::PanelControls controls{form.*row.panel,     form.*row.image,    form.*row.formula,
                                       form.*row.scaleBox, form.*row.trackBar, row.coefficientBoxesOf(form),
                                       {}};
        // The bound is <= on purpose: a family with two coefficients takes spinners 0, 1 and 2,
        // and number 2 is the scale's.
        for (int i = 0; i <= row.coefficientCount(); ++i)
            controls.spinners.push_back(form.*row.spinners[std::size_t(i)]);
        // The closure copies the two function pointers, so it depends on neither the form nor the
        // loop.
        panels.push_back(new window::Panel(row.family, row.slug, QString::fromUtf8(row.name), std::move(controls),
                                           [axes = row.axes, curve = row.curve] {
                                               axes();
                                               curve();
                                           }));
    }
    return window::Panels(std::move(panels));
}
