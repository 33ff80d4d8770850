// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/panel.h"

#include <QDialog>
#include <QString>

#include <cstddef>
#include <functional>

namespace window {

// Asks which of a panel's values to play: a button for each coefficient
// ("a: от −10 до 10"), then the scale's, and one to cancel. The button
// chosen calls `play` with its spinner's index (controls().spinners) after
// the dialog has closed.
class PlayDialog final : public QDialog {
public:
    PlayDialog(const Panel& panel, QWidget* parent, std::function<void(std::size_t spinner)> play);
};

// The name a value goes by on its panel: "a", "b", "c", "d", and "h" for
// the scale, the last spinner.
QString valueLetter(const Panel& panel, std::size_t spinner);

// The plot menu's "Проиграть коэффициент…": asks which value to play in the
// dialog, window-modal over the main window and opened without waiting,
// then plays it (playValue).
void askAndPlayValue(Panel& panel);

}  // namespace window
