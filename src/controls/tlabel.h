// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

namespace controls {

// One line of text, left-aligned, on a transparent background. The label
// sizes itself to its text and font: only its left and top are fixed.
class TLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLabel(const QString& text = {}, QWidget* parent = nullptr);

    void setText(const QString& text);
    // Uses the default font's face with characters this many pixels high.
    void setCharHeight(int pixels);

protected:
    void changeEvent(QEvent* event) override;
};

}  // namespace controls
