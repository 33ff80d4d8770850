// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "export/plot_export.h"

#include <QString>
#include <QWidget>

#include <cstddef>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;
class QRadioButton;

namespace plotexport {

// The print dialog's "Рисунок" tab: the grid, the trace (the earlier
// curves, while a panel printed keeps them), and the worksheet ("Лист"):
// how many figures a page (1, 2, 4 or 6), this panel's figure or all six
// panels', the pupil's task (the curve left out) and the answer (the key
// points marked and listed), how many pages that makes, and the page saved
// as SVG, written where the pupil chooses and said under the button.
class SheetOptions final : public QWidget {
public:
    // A page saved as SVG is told to `written` as well as under the button.
    SheetOptions(std::vector<Worksheet> panels, std::size_t current, const PlotExport& module, QString documentName,
                 QPrinter* printer, WrittenFile written = {}, QWidget* parent = nullptr);

    // The worksheet as chosen: this panel's figure once on each place of a
    // page, or the six panels' numbered in the window's order.
    Sheet sheet() const;

private:
    void update();
    void saveSvg();
    void writeSvg(const QString& path);

    std::vector<Worksheet> panels_;
    std::size_t current_;
    const PlotExport& module_;
    QString documentName_;
    QPrinter* printer_;
    WrittenFile written_;
    QCheckBox* grid_;
    QCheckBox* trace_;
    QComboBox* perPage_;
    QRadioButton* thisPanel_;
    QRadioButton* allPanels_;
    QCheckBox* task_;
    QCheckBox* answer_;
    QLabel* pages_;
    QPushButton* saveSvg_;
    QLabel* saved_;
};

}  // namespace plotexport
