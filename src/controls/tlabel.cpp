// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/tlabel.h"

#include <QEvent>

namespace controls {

TLabel::TLabel(const QString& text, QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    setText(text);
}

void TLabel::setText(const QString& text)
{
    QLabel::setText(text);
    // A screen reader would say a trailing blank as "space".
    setAccessibleName(text.trimmed());
    adjustSize();
}

void TLabel::setCharHeight(int pixels)
{
    QFont face = font();
    face.setPixelSize(pixels);
    setFont(face);
}

// A new font, own or inherited, means a new size.
void TLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        adjustSize();
}

}  // namespace controls
