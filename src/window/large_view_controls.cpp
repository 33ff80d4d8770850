// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/large_view_controls.h"

#include "controls/contrast.h"
#include "controls/guarded_call.h"
#include "controls/tpanel.h"
#include "controls/tvaluebox.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

#include <algorithm>
#include <climits>
#include <cmath>

namespace window {

namespace {

// The row's text at a board scale of 1, in pixels.
constexpr int kTextPixels = 24;
constexpr int kSmallestText = 10;

// setSizes() measures with this text too, so a box is sized for what it shows: -3 becomes U+2212
// followed by 3.
QString valueText(int value)
{
    return value < 0 ? QStringLiteral("\u2212") + QString::number(-value) : QString::number(value);
}

}  // namespace

LargeViewControls::LargeViewControls(Panel& panel, QWidget* parent)
    : QWidget(parent), panel_(panel), colour_(panel.controls().panel->color()), name_(new QLabel(panel.name(), this))
{
    setAttribute(Qt::WA_OpaquePaintEvent);  // paintEvent covers every pixel
    QPalette onPanel = palette();
    onPanel.setColor(QPalette::WindowText, controls::blackOrWhiteOn(colour_));
    name_->setPalette(onPanel);
    auto* row = new QHBoxLayout(this);
    row->addWidget(name_);

    const PanelControls& c = panel.controls();
    for (std::size_t i = 0; i < c.spinners.size(); ++i) {
        // The spinners are taken as the coefficients' in order, then the scale's: with two
        // coefficient boxes, 0 and 1 are a and b, and 2 is h. showValues() relies on items_
        // keeping this order.
        const bool scale = i == c.coefficientBoxes.size();
        const QChar letter = scale ? QLatin1Char('h') : QChar(u'a' + int(i));
        const QString name = (scale ? c.scaleBox : c.coefficientBoxes[i])->accessibleName();
        // What follows the first ": " in the box's name; the buttons' names below put the verb
        // between the panel's name and this.
        const QString role = name.section(QStringLiteral(": "), 1);
        Item item{letter, c.spinners[i], new QLabel(QString(letter) + QStringLiteral(" ="), this),
                  new controls::TValueBox({}, this), new QToolButton(this), new QToolButton(this),
                  new QHBoxLayout, INT_MIN};
        item.label->setPalette(onPanel);
        item.label->setBuddy(item.box);
        // The box is the panel's spinner's, for a screen reader too: its
        // value, range and Increase and Decrease are that spinner's.
        item.box->setSpinner(item.spinner);
        item.box->setAccessibleName(name);
        item.box->setAlignment(Qt::AlignCenter);
        item.box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        item.box->installEventFilter(this);
        for (auto [button, text, what, way] :
             {std::tuple{item.down, u"\u2212", "уменьшить ", controls::TUpDown::btPrev},
              std::tuple{item.up, u"+", "увеличить ", controls::TUpDown::btNext}}) {
            button->setText(QString::fromUtf16(text));
            button->setAccessibleName(panel.name() + QStringLiteral(": ") + QString::fromUtf8(what) + role);
            // A click on a button leaves the focus where it is. The button steps its own box,
            // passed to step(), whichever box is chosen.
            button->setFocusPolicy(Qt::NoFocus);
            button->setAutoRepeat(true);
            connect(button, &QToolButton::clicked, this,
                    [this, box = item.box, way] { controls::guardedCall([&] { step(box, way); }); });
        }
        for (QWidget* part : {static_cast<QWidget*>(item.label), static_cast<QWidget*>(item.box),
                              static_cast<QWidget*>(item.down), static_cast<QWidget*>(item.up)})
            item.group->addWidget(part);
        row->addLayout(item.group);
        items_.push_back(item);
    }
    row->addStretch(1);  // the room left over goes after the last button
}

void LargeViewControls::showValues(const PlotValues& values)
{
    for (std::size_t i = 0; i < items_.size(); ++i) {
        Item& item = items_[i];
        const int value = i < values.coefficients.size() ? values.coefficients[i] : values.scale;
        if (value == item.shown)
            continue;
        // INT_MIN stands for a box not filled yet. The first fill is not announced to a screen
        // reader, only later changes, and a value that stays the same is skipped above.
        const bool first = item.shown == INT_MIN;
        item.shown = value;
        item.box->setText(valueText(value));
        item.down->setEnabled(value > item.spinner->min());
        item.up->setEnabled(value < item.spinner->max());
        if (!first && QAccessible::isActive()) {
            QAccessibleValueChangeEvent change(item.box, value);
            QAccessible::updateAccessibility(&change);
        }
    }
}

controls::TValueBox* LargeViewControls::boxOf(QChar letter) const
{
    for (const Item& item : items_)
        if (item.letter == letter)
            return item.box;
    return nullptr;
}

controls::TValueBox* LargeViewControls::chosen() const
{
    for (const Item& item : items_)
        if (item.box->hasFocus())
            return item.box;
    // With no box focused the first one counts as chosen, so + and − work at once; an empty row
    // gives null, which step() matches to no item.
    return items_.empty() ? nullptr : items_.front().box;
}

void LargeViewControls::step(const controls::TValueBox* box, controls::TUpDown::Button button)
{
    for (const Item& item : items_) {
        if (item.box != box)
            continue;
        // The limits are checked against the spinner itself, and at a limit nothing is clicked.
        // The row's text is not changed here: it follows when the panel's redraw reaches
        // showValues().
        const int value = item.spinner->currentValue();
        if (button == controls::TUpDown::btNext ? value < item.spinner->max() : value > item.spinner->min())
            item.spinner->click(button);
    }
}

void LargeViewControls::fit(double boardScale, int width)
{
    // A board scale of 1.5 gives 36 pixels; 0.3 gives 7, raised to 10.
    int pixels = std::max(kSmallestText, int(std::lround(kTextPixels * boardScale)));
    setSizes(pixels);
    // The size hint is known only after the sizes are set, hence the second pass. If 36 pixels
    // want a width of 1800 and 1200 is there, the text shrinks to 36 * 1200 / 1800 = 24. At the
    // smallest text the row may stay wider than the view.
    if (const int wanted = sizeHint().width(); wanted > width && pixels > kSmallestText) {
        pixels = std::max(kSmallestText, pixels * width / wanted);
        setSizes(pixels);
    }
}

void LargeViewControls::setSizes(int textPixels)
{
    QFont font = QApplication::font();
    font.setPixelSize(textPixels);
    // Set before the bold is added, so the labels, boxes and buttons inherit the regular weight
    // and only the name is bold.
    setFont(font);
    font.setBold(true);
    name_->setFont(font);
    const int height = textPixels * 8 / 5;
    const QFontMetrics metrics(this->font());
    layout()->setContentsMargins(textPixels / 2, textPixels / 3, textPixels / 2, textPixels / 3);
    layout()->setSpacing(textPixels);
    for (const Item& item : items_) {
        // Room for the wider of the two limits, so that a box keeps its width while its value
        // steps, plus one text size of padding.
        const int widest = std::max(metrics.horizontalAdvance(valueText(item.spinner->min())),
                                    metrics.horizontalAdvance(valueText(item.spinner->max())));
        item.box->setFixedSize(widest + textPixels, height);
        item.down->setFixedSize(height, height);
        item.up->setFixedSize(height, height);
        item.group->setSpacing(textPixels / 4);
    }
}

void LargeViewControls::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), colour_);
    // The chosen box, with its letter and buttons, ringed.
    for (const Item& item : items_) {
        if (!item.box->hasFocus())
            continue;
        const int width = std::max(2, font().pixelSize() / 8);
        // The label is the group's first part and the up button its last, so their union spans the
        // box and both buttons. With text of 24 pixels the ring is 3 wide and reaches 6 beyond the
        // group at the sides, 4 above and below.
        const QRect group = item.label->geometry() | item.up->geometry();
        const QRect ring = group.adjusted(-2 * width, -width - 1, 2 * width, width + 1);
        painter.setPen(QPen(controls::blackOrWhiteOn(colour_), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        // A pen is centred on its path; moving the path in by half its width keeps the whole
        // stroke inside ring.
        painter.drawRect(QRectF(ring).adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0));
    }
}

bool LargeViewControls::eventFilter(QObject* watched, QEvent* event)
{
    // Both the box that loses the focus and the one that gains it need the ring repainted. The
    // event still goes on to the box.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        update();
    return QWidget::eventFilter(watched, event);
}

}  // namespace window
