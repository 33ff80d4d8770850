// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/value_table_window.h"

#include "controls/app_assets.h"
#include "controls/timage.h"
#include "window/plot_texts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace window {

namespace {

// Read from a little further away than the window's labels, as the
// key-point window is.
constexpr int kTextPixels = 15;
constexpr int kMargin = 8;
// Limits only the height showValues gives the window; further rows are still put in the grid and
// copied.
constexpr int kMostVisibleRows = 24;

// The item has no owner until setItem hands it to the grid. Its flags leave out editing but keep
// selection, which copiedText relies on.
QTableWidgetItem* cell(const std::string& text, Qt::Alignment alignment)
{
    auto* item = new QTableWidgetItem(QString::fromStdString(text));
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

QString headingOf(const QString& panelName, const PlotValues& values, const plot::ValueTable& table)
{
    const QString formula = panelName + QStringLiteral(" ") + formulaText(values);
    // This check must come before front() and back() below, which need at least one row.
    if (table.rows.empty())
        return formula + QStringLiteral("\nПри масштабе 0 на графике нет единиц: таблицы нет.");
    // The text knows two steps: 1, and "0,5" for every other value. Another step in
    // plot::valueTable would need its own case here.
    return formula + QStringLiteral("\nx от %1 до %2 с шагом %3")
                         .arg(QString::fromStdString(table.rows.front().xText),
                              QString::fromStdString(table.rows.back().xText),
                              table.step == 1 ? QStringLiteral("1") : QStringLiteral("0,5"));
}

}  // namespace

ValueTableWindow::ValueTableWindow(QWidget* mainWindow)
    : PanelWindow(mainWindow), heading_(new QLabel(this)), grid_(new QTableWidget(0, 2, this)),
      copyAll_(new QPushButton(QStringLiteral("Копировать всю таблицу"), this))
{
    QFont font = controls::bundledWindowFont();
    font.setPixelSize(kTextPixels);
    setFont(font);
    heading_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid_->setHorizontalHeaderLabels({QStringLiteral("x"), QStringLiteral("y")});
    grid_->verticalHeader()->hide();
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->setAccessibleName(QStringLiteral("Таблица значений"));
    // An auto-default button in a dialog can answer Enter pressed elsewhere in it, which here
    // would replace the clipboard's text.
    copyAll_->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->addWidget(heading_);
    layout->addWidget(grid_);
    layout->addWidget(copyAll_);

    auto* copy = new QShortcut(QKeySequence::Copy, this);
    // Ctrl+C depends on this window being active and not on the grid having the focus, so it also
    // works while the button has it.
    copy->setContext(Qt::WindowShortcut);
    connect(copy, &QShortcut::activated, this, &ValueTableWindow::copySelection);
    connect(copyAll_, &QPushButton::clicked, this, &ValueTableWindow::copyAll);
}

void ValueTableWindow::showValues(const QString& panelName, const PlotValues& values)
{
    const QString title = QStringLiteral("Таблица значений: ") + formulaText(values);
    plot::ValueTable table = plot::valueTable(values.family, values.coefficients, values.scale, values.size.width());
    const QString heading = headingOf(panelName, values, table);
    // Rows are compared as the text they would be copied as. title_ starts empty while a new title
    // has at least its fixed prefix, so the first call always goes on to fill the grid.
    if (title == title_ && heading == heading_->text() && plot::tabSeparated(table) == plot::tabSeparated(table_))
        return;  // a change of scale that keeps the rows keeps the selection too
    title_ = title;
    setWindowTitle(title);
    heading_->setText(heading);
    // The table is moved away here, so the heading and the comparison had to be done with it
    // first; everything below reads table_.
    table_ = std::move(table);

    // Drops the old cells and the selection but keeps the column headings. The row count is set
    // next because setItem needs the row to exist.
    grid_->clearContents();
    grid_->setRowCount(int(table_.rows.size()));
    for (std::size_t i = 0; i < table_.rows.size(); ++i) {
        const plot::ValueRow& row = table_.rows[i];
        grid_->setItem(int(i), 0, cell(row.xText, Qt::AlignRight));
        grid_->setItem(int(i), 1, cell(row.yText, Qt::AlignLeft));
    }
    grid_->resizeColumnsToContents();
    grid_->resizeRowsToContents();
    // Room either side of the numbers, so that x does not touch its lines.
    const int padding = grid_->fontMetrics().averageCharWidth() * 2;
    // resizeColumnsToContents has just set both widths afresh, so the padding does not add up from
    // one call to the next.
    for (const int column : {0, 1})
        grid_->setColumnWidth(column, grid_->columnWidth(column) + padding);

    // Wide enough for both columns and the heading, tall enough for the rows
    // up to a limit, past which the table scrolls.
    const int columns = grid_->columnWidth(0) + grid_->columnWidth(1) + 2 * grid_->frameWidth()
                        + grid_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The widest of the three parts decides: with columns 150, heading 220 and button 180 the
    // width is 220 + 2 * 8 = 236.
    const int width = std::max({columns, heading_->sizeHint().width(), copyAll_->sizeHint().width()}) + 2 * kMargin;
    // The first row's height stands for all rows; an empty table has no row to measure and adds
    // nothing.
    const int rowHeight = table_.rows.empty() ? 0 : grid_->rowHeight(0);
    const int rows = std::min(int(table_.rows.size()), kMostVisibleRows);
    // The parts are summed as the layout stacks them. Three widgets have two gaps between them,
    // hence twice the spacing. With 40 rows of 20 pixels, the rows add 24 * 20 = 480.
    const int height = heading_->sizeHint().height() + grid_->horizontalHeader()->height() + rows * rowHeight
                       + 2 * grid_->frameWidth() + copyAll_->sizeHint().height() + 2 * kMargin
                       + 2 * layout()->spacing();
    // A size the user has dragged to is replaced only when the contents change, since an unchanged
    // table returned earlier.
    if (size() != QSize(width, height))
        resize(width, height);
}

QString ValueTableWindow::copiedText() const
{
    plot::ValueTable chosen{table_.step, {}};
    // Grid row i shows table_.rows[i], as showValues filled it, so the two must stay in step.
    // Walking the table gives its own order: selecting row 5 and then row 2 copies 2 before 5.
    for (std::size_t i = 0; i < table_.rows.size(); ++i)
        if (grid_->selectionModel()->isRowSelected(int(i), {}))
            chosen.rows.push_back(table_.rows[i]);
    return QString::fromStdString(plot::tabSeparated(chosen.rows.empty() ? table_ : chosen));
}

void ValueTableWindow::copySelection() const
{
    QGuiApplication::clipboard()->setText(copiedText());
}

void ValueTableWindow::copyAll() const
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(plot::tabSeparated(table_)));
}

void openValueTableWindow(Panel& panel)
{
    openPanelWindow(panel.state.valueTableWindow, [&panel] {
        auto* window = new ValueTableWindow(panel.plot()->window());
        window->showValues(panel.name(), panel.values());
        return window;
    });
}

void attachValueTableWindows(const Panels& panels)
{
    for (Panel* panel : panels)
        panel->listen(Listener::ValueTableWindow, [panel](const Redraw& redraw) {
            // The listener stays attached whether or not a window is open. It takes the values of
            // the redraw itself, so the table matches the plot just drawn.
            if (panel->state.valueTableWindow)
                panel->state.valueTableWindow->showValues(panel->name(), redraw.values);
        });
}

}  // namespace window
