// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/comparison_chooser.h"

#include "controls/app_assets.h"
#include "controls/guarded_call.h"
#include "controls/timage.h"
#include "controls/tpanel.h"
#include "surface/rgb.h"
#include "window/comparison.h"
#include "window/plot_texts.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>

namespace window {

namespace {

// Read from a little further away than the window's labels, as the list of
// key points is.
constexpr int kTextPixels = 15;
constexpr int kSwatch = 16;

// "Функция прямой: y = 2x + 1"; the name alone while a box holds no number.
QString optionText(const Panel& panel)
{
    try {
        return panel.name() + QStringLiteral(": ") + formulaText(panel.values());
    } catch (const std::exception&) {
        return panel.name();
    }
}

// A square of the colour the curve would be drawn in, edged in grey so that
// a light one shows on a light dialog.
QPixmap swatch(const Panel& panel)
{
    QPixmap pixmap(kSwatch, kSwatch);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::darkGray);
    painter.setBrush(QColor(plot::toQRgb(comparedColor(panel.controls().panel->color()))));
    painter.drawRect(0, 0, kSwatch - 1, kSwatch - 1);
    return pixmap;
}

}  // namespace

ComparisonDialog::ComparisonDialog(Panel& panel, const Panels& all, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Сравнить с…"));
    QFont font = controls::bundledWindowFont();
    font.setPixelSize(kTextPixels);
    setFont(font);

    QString own = panel.name();
    try {
        own = formulaText(panel.values());
    } catch (const std::exception&) {
    }
    auto* group = new QGroupBox(QStringLiteral("С каким графиком сравнить график %1?").arg(own), this);
    auto* options = new QVBoxLayout(group);
    const auto add = [&](const QString& text, Panel* with) {
        auto* option = new QRadioButton(text, group);
        options->addWidget(option);
        options_.emplace_back(option, with);
        if (with)
            option->setIcon(swatch(*with));
        if (panel.state.comparison.with.data() == with) {
            option->setChecked(true);
            option->setFocus();
        }
    };
    add(QStringLiteral("нет"), nullptr);
    for (Panel* other : all)
        if (other != &panel)
            add(optionText(*other), other);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

Panel* ComparisonDialog::chosen() const
{
    for (const auto& [option, with] : options_)
        if (option->isChecked())
            return with;
    return nullptr;
}

void chooseComparison(Panel& panel, const Panels& all)
{
    auto* dialog = new ComparisonDialog(panel, all, panel.plot()->window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QDialog::accepted, panel.plot(), [&panel, dialog] {
        controls::guardedCall([&] { setComparison(panel, dialog->chosen()); });
    });
    dialog->open();
}

}  // namespace window
