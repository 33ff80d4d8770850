// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/sheet_options.h"

#include "export/sheet_file_dialog.h"
#include "export/worksheet_page.h"
#include "files/file_target.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <exception>

namespace plotexport {

namespace {

// Builds the tab's controls and turns their state into a Sheet on demand. The choices live in the
// widgets alone, so sheet() reads them afresh for the page count and again for the saved page. A
// change of a control runs update(), which sets the trace box, the count's text and the save
// button. Saving goes from the button to saveSvg(), which opens a dialog, and on to writeSvg()
// once a file is picked.
const QString kSvgTitle = QStringLiteral("Сохранить лист как SVG");

QString pagesText(int pages)
{
    // The last digit picks the noun's form, but 11 to 14 are tested first: 1 and 21 give
    // "страница", 3 gives "страницы", 5 and 11 give "страниц".
    const int tens = pages % 100, last = pages % 10;
    const char* word = tens >= 11 && tens <= 14 ? "страниц" : last == 1 ? "страница" : last >= 2 && last <= 4 ? "страницы" : "страниц";
    return QStringLiteral("%1 %2").arg(pages).arg(QString::fromUtf8(word));
}

// Where the save dialog opens: the pupil's documents, else their home.
QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The empty path is ruled out first because QDir takes it for the working folder, which would
    // pass as existing.
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

}  // namespace

// A current index out of range falls back to 0, which is still no valid index when there are no
// panels, so panels_ is checked for emptiness before it is indexed. The module is held by
// reference and the printer by plain pointer: both must outlive the widget.
SheetOptions::SheetOptions(std::vector<Worksheet> panels, std::size_t current, const PlotExport& module,
                           QString documentName, QPrinter* printer, WrittenFile written, QWidget* parent)
    : QWidget(parent), panels_(std::move(panels)), current_(current < panels_.size() ? current : 0), module_(module),
      documentName_(std::move(documentName)), printer_(printer), written_(std::move(written))
{
    setWindowTitle(QStringLiteral("Рисунок"));
    grid_ = new QCheckBox(QStringLiteral("Сетка в клетку (5 мм)"), this);
    grid_->setObjectName(QStringLiteral("grid"));
    grid_->setToolTip(QStringLiteral("Клетки тетради по 5 мм; единичный отрезок — целое число клеток"));
    // The shown panel only gives the box its first state; from then on the box decides the grid of
    // each figure in sheet().
    if (!panels_.empty())
        grid_->setChecked(panels_[current_].grid);

    trace_ = new QCheckBox(QStringLiteral("След: прежние графики, бледнее"), this);
    trace_->setObjectName(QStringLiteral("trace"));
    trace_->setToolTip(QStringLiteral("Графики, оставленные следом, под нынешним, как на экране"));

    auto* sheet = new QGroupBox(QStringLiteral("Лист"), this);
    perPage_ = new QComboBox(sheet);
    perPage_->setObjectName(QStringLiteral("perPage"));
    // The number is stored as item data too, since sheet() reads currentData() and not the text.
    for (const int n : {1, 2, 4, 6})
        perPage_->addItem(QString::number(n), n);
    thisPanel_ = new QRadioButton(QStringLiteral("этот график"), sheet);
    thisPanel_->setObjectName(QStringLiteral("thisPanel"));
    thisPanel_->setChecked(true);
    allPanels_ = new QRadioButton(QStringLiteral("все шесть графиков"), sheet);
    allPanels_->setObjectName(QStringLiteral("allPanels"));
    task_ = new QCheckBox(QStringLiteral("Вариант для ученика: без графика, его строит ученик"), sheet);
    task_->setObjectName(QStringLiteral("task"));
    answer_ = new QCheckBox(QStringLiteral("Ответы: график, особые точки и их список"), sheet);
    answer_->setObjectName(QStringLiteral("answer"));
    answer_->setToolTip(QStringLiteral("С вариантом для ученика ответы печатаются следом, на своих страницах"));
    pages_ = new QLabel(sheet);
    pages_->setObjectName(QStringLiteral("pages"));
    pages_->setWordWrap(true);
    saveSvg_ = new QPushButton(QStringLiteral("Сохранить лист как SVG…"), sheet);
    saveSvg_->setObjectName(QStringLiteral("saveSvg"));
    saved_ = new QLabel(sheet);
    saved_->setObjectName(QStringLiteral("saved"));
    saved_->setWordWrap(true);
    saved_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* which = new QVBoxLayout;
    which->addWidget(thisPanel_);
    which->addWidget(allPanels_);
    auto* form = new QFormLayout(sheet);
    form->addRow(QStringLiteral("Рисунков на листе:"), perPage_);
    form->addRow(QStringLiteral("Рисунки:"), which);
    form->addRow(task_);
    form->addRow(answer_);
    form->addRow(pages_);
    form->addRow(saveSvg_);
    form->addRow(saved_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    layout->addWidget(trace_);
    layout->addWidget(sheet);
    layout->addStretch();

    connect(perPage_, &QComboBox::currentIndexChanged, this, &SheetOptions::update);
    // Connected after all the controls exist and have their first values, because update() reads
    // them; the call below then fills in the texts and states once.
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{grid_, trace_, thisPanel_, allPanels_, task_, answer_})
        connect(button, &QAbstractButton::toggled, this, &SheetOptions::update);
    connect(saveSvg_, &QPushButton::clicked, this, &SheetOptions::saveSvg);
    update();
}

Sheet SheetOptions::sheet() const
{
    Sheet chosen;
    chosen.perPage = perPage_->currentData().toInt();
    chosen.numbered = allPanels_->isChecked();
    chosen.task = task_->isChecked();
    chosen.answer = answer_->isChecked();
    // All panels go in once each, in their stored order. A single panel is repeated to fill one
    // page: at 4 a page it appears four times. Without panels the list stays empty.
    if (chosen.numbered)
        chosen.figures = panels_;
    else if (!panels_.empty())
        chosen.figures.assign(std::size_t(chosen.perPage), panels_[current_]);
    // The figures are copies, so clearing a trace here leaves panels_ whole for the next call.
    for (Worksheet& figure : chosen.figures) {
        figure.grid = grid_->isChecked();
        // A disabled box keeps its tick, so being ticked is not enough.
        if (!trace_->isChecked() || !trace_->isEnabled())
            figure.trace.clear();
    }
    return chosen;
}

void SheetOptions::update()
{
    // Offered while a figure printed has a trace to carry.
    bool traced = false;
    for (std::size_t i = 0; i < panels_.size(); ++i)
        traced = traced || ((allPanels_->isChecked() || i == current_) && !panels_[i].trace.empty());
    trace_->setEnabled(traced);
    // Taken after the trace box is enabled or disabled, because sheet() asks for that state.
    const Sheet chosen = sheet();
    const int pages = sheetPageCount(chosen);
    QString text = QStringLiteral("Будет напечатано: %1.").arg(pagesText(pages));
    // With both task and answer ticked the answers take pages of their own, so 6 figures a page
    // would not bring the count to one; this case gets its own advice.
    if (pages > 1 && chosen.task && chosen.answer)
        text += QStringLiteral(" В SVG сохраняется одна страница: задание и ответы сохраните по отдельности.");
    else if (pages > 1)
        text += QStringLiteral(" В SVG сохраняется одна страница: выберите 6 рисунков на листе.");
    pages_->setText(text);
    saveSvg_->setEnabled(pages == 1);
}

void SheetOptions::saveSvg()
{
    const bool all = allPanels_->isChecked();
    auto* dialog = new SheetFileDialog(window(), kSvgTitle, documentsFolder());
    dialog->selectFile((all ? QStringLiteral("graphs") : documentName_) + QStringLiteral("_sheet.svg"));
    // The dialog is opened without waiting, so the writing happens in writeSvg() later. A
    // cancelled dialog emits no fileSelected, and nothing is written.
    connect(dialog, &QFileDialog::fileSelected, this, &SheetOptions::writeSvg);
    dialog->open();
}

void SheetOptions::writeSvg(const QString& path)
{
    const QString failed = QStringLiteral("Лист не сохранён в файл «%1».").arg(wrappablePath(path));
    // Nothing is thrown into Qt's event loop from here.
    try {
        // The page is drawn in full before writeFileReplacing is entered, so an exception from the
        // drawing leaves the target file untouched. The page layout is read from the printer at
        // this moment, not kept from the constructor.
        if (const auto failure = writeFileReplacing(path, module_.sheetSvg(sheet(), printer_->pageLayout()))) {
            showFileFailure(window(), kSvgTitle, failed, *failure);
            return;
        }
        saved_->setText(QStringLiteral("Лист сохранён в файл «%1».").arg(path));
    } catch (const std::exception& error) {
        showProblemBox(window(), kSvgTitle, failed, QString::fromUtf8(error.what()));
        return;
    } catch (...) {
        showProblemBox(window(), kSvgTitle, failed, {});
        return;
    }
    // Reached on success alone, since each failure above returns; the callback is optional.
    if (written_)
        written_(path, this);
}

}  // namespace plotexport
