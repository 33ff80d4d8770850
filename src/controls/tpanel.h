// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QWidget>

namespace controls {

// A plain coloured panel with a raised one-pixel bevel. It takes no focus and
// ignores the mouse; Qt clips its children to it.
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

private:
    QColor color_;
    bool menuHighlight_ = false;
};

}  // namespace controls
