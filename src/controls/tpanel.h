// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QWidget>

namespace controls {

// A plain coloured panel with a raised one-pixel bevel. It takes no focus and
// ignores the mouse; Qt clips its children to it. It paints the focus ring
// of its focused box (focus_ring.h). In high contrast (setHighContrast) its
// labels' texts and its track bars' ticks take the text colour that reads
// best on it.
class TPanel : public QWidget {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent = nullptr);

    void setColor(const QColor& color);
    // Fills with the platform's highlight colour (the highlighted menu item's
    // colour), following palette changes.
    void useMenuHighlightColor();
    QColor color() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    void colourTexts();
    void colourText(QWidget* child);

    QColor color_;
    bool menuHighlight_ = false;
};

}  // namespace controls
