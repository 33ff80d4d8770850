// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/panel.h"

#include "controls/tedit.h"
#include "controls/timage.h"
#include "controls/tpanel.h"
#include "plot/number_text.h"
#include "window/comparison.h"

#include <stdexcept>
#include <utility>

namespace window {

// The widget controls.panel becomes the QObject parent and deletes this object with itself. Only
// the slug's pointer is kept, so its text must outlive the panel.
Panel::Panel(plot::Family family, const char* slug, const QString& name, PanelControls controls,
             std::function<void()> routines)
    : QObject(controls.panel),
      family_(family),
      slug_(slug),
      name_(name),
      controls_(std::move(controls)),
      routines_(std::move(routines))
{
}

PlotValues Panel::values() const
{
    PlotValues values{family_, controls_.plot->size(),
                      plot::parseInteger(controls_.scaleBox->text().toStdString()), {}};
    // Box order becomes coefficient order: boxes reading 2 and 3 give {2, 3}.
    for (const controls::TEdit* box : controls_.coefficientBoxes)
        values.coefficients.push_back(plot::parseInteger(box->text().toStdString()));
    return values;
}

bool Panel::holds(const QWidget* control) const
{
    // isAncestorOf is false for the widget itself, hence the separate comparison.
    return control && (control == controls_.panel || controls_.panel->isAncestorOf(control));
}

void Panel::redraw()
{
    routines_();
    drawn();
}

void Panel::drawn()
{
    const PlotValues values = this->values();
    // Done before the key points are worked out, as they include those shared with the compared
    // curve.
    compareAnew(*this, values);
    const plot::KeyPoints keyPoints = shownKeyPoints(*this, values);
    // Holds references to the two locals above, so a listener must copy whatever it needs after
    // returning.
    const Redraw redraw{values, keyPoints};
    for (const auto& listener : listeners_)
        if (listener)
            listener(redraw);
}

void Panel::listen(Listener place, std::function<void(const Redraw&)> listener)
{
    // An empty function clears the place, since drawn() skips it.
    listeners_.at(static_cast<std::size_t>(place)) = std::move(listener);
}

Panel& Panels::of(plot::Family family) const
{
    for (Panel* panel : panels_)
        if (panel->family() == family)
            return *panel;
    throw std::logic_error("a function family without a panel");
}

Panel* Panels::holding(const QWidget* control) const
{
    // A null control is held by no panel, so it falls through to nullptr.
    for (Panel* panel : panels_)
        if (panel->holds(control))
            return panel;
    return nullptr;
}

}  // namespace window
