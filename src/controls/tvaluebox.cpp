// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/tvaluebox.h"

#include "controls/tupdown.h"
#include "controls/value_fit.h"

#include <QInputMethodEvent>
#include <QStyle>
#include <QStyleOptionFrame>

namespace controls {

TValueBox::TValueBox(const QString& text, QWidget* parent)
    : TEdit(parent)
{
    setReadOnly(true);
    setText(text);
}

TUpDown* TValueBox::spinner() const
{
    return spinner_;
}

void TValueBox::setSpinner(TUpDown* spinner)
{
    spinner_ = spinner;
}

void TValueBox::textWritten()
{
    fitWholeText();
}

// QLineEdit still offers itself to input methods when read-only, and takes
// what they commit: a value box must refuse that text like any other.
QVariant TValueBox::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImEnabled)
        return false;
    return TEdit::inputMethodQuery(query);
}

void TValueBox::inputMethodEvent(QInputMethodEvent* event)
{
    event->ignore();
}

void TValueBox::changeEvent(QEvent* event)
{
    TEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitWholeText();
}

void TValueBox::resizeEvent(QResizeEvent* event)
{
    TEdit::resizeEvent(event);
    fitWholeText();
}

// The number must show whole (see fitWhole).
void TValueBox::fitWholeText()
{
    if (fitting_)
        return;
    fitting_ = true;
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const ValueFit fit = fitWhole(text(), font(), contents.width());
    setTextMargins(-fit.leftInset, 0, -fit.rightInset, 0);
    if (fit.stretch != stretch_) {
        stretch_ = fit.stretch;
        QFont condensed;  // sets nothing but the stretch: the rest is inherited
        if (stretch_)
            condensed.setStretch(stretch_);
        setFont(condensed);
    }
    fitting_ = false;
}

}  // namespace controls
