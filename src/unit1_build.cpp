// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "unit1_layout.h"

#include "controls/colors.h"
#include "controls/guarded_call.h"
#include "controls/tnamebox.h"
#include "controls/tvaluebox.h"
#include "pictures/formula_picture.h"

#include <algorithm>
#include <vector>

using controls::connectGuarded;
using controls::TEdit;
using controls::TImage;
using controls::TLabel;
using controls::TPanel;
using controls::TTrackBar;
using controls::TUpDown;

namespace {

// Turns the table of control rows into a working form. buildForm creates the controls in row
// order, then ties spinners to their boxes, sets the tab order and connects the handlers, each
// pass relying on the ones before. The list of created controls runs parallel to the table, so one
// index serves both a row and its control. Handlers are connected last, so the starting values set
// here cannot set off a redraw while Form1 is still null.
QWidget* createControl(const ControlRow& row, QWidget* parent)
{
    const QString text = QString::fromUtf8(row.text);
    switch (row.kind) {
    case ControlKind::Panel: {
        auto* panel = new TPanel(parent);
        // kMenuHighlight is a marker, not a colour, so it is tested before the value is converted.
        if (row.color == kMenuHighlight)
            panel->useMenuHighlightColor();
        else
            panel->setColor(controls::colorFromBgr(row.color));
        return panel;
    }
    case ControlKind::Label: {
        // The height first: the label measures its text once, in its own font.
        auto* label = new TLabel(QString(), parent);
        // A height of 0, the default in label(), leaves the label's own font as it is.
        if (row.charHeight > 0)
            label->setCharHeight(row.charHeight);
        label->setText(text);
        return label;
    }
    case ControlKind::ValueBox:
        return new controls::TValueBox(text, parent);
    case ControlKind::NameBox:
        return new controls::TNameBox(text, parent);
    case ControlKind::UpDown: {
        auto* spinner = new TUpDown(parent);
        // The range goes in before the position, so the starting value meets its final limits.
        spinner->setMin(row.min);
        spinner->setMax(row.max);
        spinner->setPosition(row.position);
        return spinner;
    }
    case ControlKind::TrackBar: {
        auto* bar = new TTrackBar(parent);
        bar->setMin(row.min);
        bar->setMax(row.max);
        bar->setPosition(row.position);
        return bar;
    }
    case ControlKind::PlotImage:
        return new TImage(parent);
    case ControlKind::FormulaPicture: {
        auto* image = new TImage(parent);
        image->setPicture(pictures::loadFormulaPicture(text));
        return image;
    }
    }
    // A new ControlKind needs its own case above: buildForm uses the result at once.
    return nullptr;
}

// Panels in their tab order on the window, each followed by its own stops in
// their order; controls lying directly on the window take their turn among
// the panels.
QList<QWidget*> tabSequence(const TForm1& form, std::span<const ControlRow> layout,
                            const std::vector<QWidget*>& controls)
{
    struct Stop {
        TPanel* TForm1::*parent;
        int order;
        QWidget* control;
    };
    std::vector<Stop> stops;
    for (std::size_t i = 0; i < layout.size(); ++i)
        if (layout[i].tabOrder >= 0)
            stops.push_back({layout[i].parent, layout[i].tabOrder, controls[i]});
    const auto byOrder = [](const Stop& a, const Stop& b) { return a.order < b.order; };
    // Orders count from 0 within each parent, so this sort mixes panels with inner stops; only the
    // order among stops of one parent matters. Equal orders keep their row order.
    std::stable_sort(stops.begin(), stops.end(), byOrder);

    QList<QWidget*> sequence;
    for (const Stop& top : stops) {
        if (top.parent)
            continue;
        if (!qobject_cast<TPanel*>(top.control)) {
            sequence.append(top.control);
            continue;
        }
        // The panel itself is no stop; its inner controls stand in for it. Cubic gives m,
        // TrackBar1, Edit1 to Edit4, then Edit20.
        for (const Stop& inner : stops)
            if (inner.parent && form.*inner.parent == top.control)
                sequence.append(inner.control);
    }
    return sequence;
}

QString capitalised(const QString& text)
{
    return text.isEmpty() ? text : text.front().toUpper() + text.mid(1);
}

// Names a screen reader speaks: the panel's family, then the control's role
// in it ("Кубическая функция: коэффициент a"). A spinner is named after the
// box it changes; labels speak their own text.
void nameForScreenReaders(const ControlRow& row, QWidget* control, QWidget* parent)
{
    const QString role = QString::fromUtf8(row.role);
    if (row.kind == ControlKind::Label || role.isEmpty())
        return;
    // The parent's name must already be set, so a panel is named before its controls. A panel or
    // the credit line lies on the window, gets no family and has its role capitalised: "о
    // программе" becomes "О программе".
    const QString family = qobject_cast<TPanel*>(parent) ? parent->accessibleName() : QString();
    control->setAccessibleName(family.isEmpty() ? capitalised(role) : family + QStringLiteral(": ") + role);
}

void nameSpinnerAfterItsBox(TUpDown* spinner, const ControlRow& boxRow, QWidget* parent)
{
    spinner->setAccessibleName(parent->accessibleName() + QStringLiteral(": изменить ")
                               + QString::fromUtf8(boxRow.role));
}

}  // namespace

void buildForm(TForm1& form, std::span<const ControlRow> layout)
{
    std::vector<QWidget*> controls;
    controls.reserve(layout.size());
    for (const ControlRow& row : layout) {
        // The member was filled by the panel's own bind, so a panel's row must precede the rows
        // inside it; otherwise the pointer is still null.
        QWidget* parent = row.parent ? static_cast<QWidget*>(form.*row.parent) : &form;
        QWidget* control = createControl(row, parent);
        control->setObjectName(QString::fromLatin1(row.name));
        if (row.kind == ControlKind::Label)
            control->move(row.place.topLeft());  // a label sizes itself to its text
        else
            control->setGeometry(row.place);
        nameForScreenReaders(row, control, parent);
        row.bind(form, control);
        controls.push_back(control);
    }

    for (std::size_t i = 0; i < layout.size(); ++i) {
        if (layout[i].kind != ControlKind::UpDown)
            continue;
        auto* spinner = static_cast<TUpDown*>(controls[i]);
        TEdit* box = form.*layout[i].associate;
        spinner->setAssociate(box);
        // The box's index among the controls is also its row's index, which yields the role to
        // speak. The box must come from this same layout, as the index is used directly.
        const auto boxAt = std::find(controls.begin(), controls.end(), box) - controls.begin();
        nameSpinnerAfterItsBox(spinner, layout[std::size_t(boxAt)], spinner->parentWidget());
    }

    form.setTabSequence(tabSequence(form, layout, controls));

    // A failed redraw shows the error box from the connection, before it
    // could unwind through Qt.
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const ControlRow& row = layout[i];
        // The lambda copies the handler pointer rather than holding on to the row.
        if (row.onClick)
            connectGuarded(static_cast<TUpDown*>(controls[i]), &TUpDown::clicked, &form,
                           [&form, handler = row.onClick](TUpDown::Button b) { (form.*handler)(b); });
        if (row.onChange)
            connectGuarded(static_cast<TTrackBar*>(controls[i]), &TTrackBar::changed, &form,
                           [&form, handler = row.onChange] { (form.*handler)(); });
    }
}
