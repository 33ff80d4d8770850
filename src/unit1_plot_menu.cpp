// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "unit1_plot_menu.h"

#include "unit1_key_point_window.h"
#include "unit1_key_points.h"
#include "unit1_panels.h"
#include "unit1_picture_dialog.h"
#include "unit1_plot_keys.h"

#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QStandardPaths>

#include <exception>
#include <memory>
#include <utility>

using controls::TImage;

namespace {

// The folder the save dialog opens in: where the pupil saved last during
// this run, else their pictures folder. Nothing is kept between runs.
QString& saveFolder()
{
    static QString folder;
    // Checked on each call, not just the first, because a remembered folder can be deleted or
    // unmounted during the run. The home folder is the last resort.
    if (folder.isEmpty() || !QDir(folder).exists()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        if (folder.isEmpty() || !QDir(folder).exists())
            folder = QDir::homePath();
    }
    return folder;
}

// Runs a menu item's work; whatever fails is told in a message box.
template <typename Work>
void guarded(QWidget* parent, const QString& title, const QString& whatFailed, Work&& work)
{
    // Nothing thrown by the work leaves this function, so it can't escape into Qt's event loop
    // from a menu action or a signal. The caller isn't told of a failure; anything that depends on
    // success belongs inside the work.
    try {
        work();
    } catch (const std::exception& failure) {
        showProblemBox(parent, title, whatFailed, QString::fromUtf8(failure.what()));
    } catch (...) {
        showProblemBox(parent, title, whatFailed, {});
    }
}

const QString kSaveTitle = QStringLiteral("Сохранить рисунок");
const QString kPrintTitle = QStringLiteral("Печать");


void writePicture(const PlotPicture& picture, const QString& path, PictureFormat format, QWidget* parent)
{
    // File trouble is returned and shown here with the path; an exception from encoding passes on
    // to the guard around the caller.
    if (const auto failure = savePlotPicture(picture, path, format)) {
        showFileFailure(parent, kSaveTitle, QStringLiteral("Рисунок не сохранён в файл «%1».").arg(wrappablePath(path)),
                        *failure);
        return;
    }
    // Reached only after a successful save, so a folder that refused the file isn't offered next
    // time.
    saveFolder() = QFileInfo(path).absolutePath();
}

}  // namespace

// Three of these filters share *.png and two share *.svg, so the file name alone can't tell the
// variants apart. That is why formatOfPath() is also given the dialog's choice.
QString pngFilter() { return QStringLiteral("Рисунок PNG (*.png)"); }
QString png2xFilter() { return QStringLiteral("Рисунок PNG, вдвое крупнее (*.png)"); }
QString png4xFilter() { return QStringLiteral("Рисунок PNG, вчетверо крупнее (*.png)"); }
QString svgFilter() { return QStringLiteral("Векторный рисунок SVG (*.svg)"); }
QString svgGridFilter() { return QStringLiteral("Векторный рисунок SVG с сеткой (*.svg)"); }

std::vector<PlotPanel> plotPanels(TForm1& form)
{
    std::vector<PlotPanel> panels;
    for (const PanelRow& row : panelTable())
        panels.push_back({row.family, form.*row.image, form.*row.scaleBox, row.coefficientBoxesOf(form)});
    return panels;
}

void copyPlot(const PlotPanel& panel, QWidget* parent)
{
    // The plot is taken inside the guard, so a panel with nothing drawn yet ends in a message box.
    guarded(parent, QStringLiteral("Копировать рисунок"), QStringLiteral("Рисунок не скопирован."),
            [&] { copyPlotPicture(takePlotPicture(panel)); });
}

void savePlot(const PlotPanel& panel, QWidget* parent)
{
    // This guard covers only the taking of the plot and the opening of the dialog. open() returns
    // at once, so the work done when a file is picked needs the second guard below.
    guarded(parent, kSaveTitle, QStringLiteral("Рисунок не сохранён."), [&] {
        // Taken now: the file holds the plot the pupil chose to save.
        PlotPicture taken = takePlotPicture(panel);
        // The key point marks depend on the form, so they are set only when the parent is a
        // TForm1, and before the picture becomes const.
        if (auto* form = qobject_cast<TForm1*>(parent))
            taken.marked = markingKeyPoints(*form, panel.family);
        // Shared, because the handler runs after this function has returned and must still have
        // the picture.
        auto picture = std::make_shared<const PlotPicture>(std::move(taken));
        auto* dialog = new PictureFileDialog(parent, kSaveTitle, saveFolder());
        // For a parabola with 1, -2 and 3 at scale 10 the offered name is
        // "parabola_a1_b-2_c3_h10.png".
        dialog->selectFile(defaultFileName(picture->values, QStringLiteral("png")));
        // With parent as the context object, the connection ends if the window is destroyed, so
        // the handler can't use a dead parent.
        QObject::connect(dialog, &QFileDialog::fileSelected, parent, [picture, dialog, parent](const QString& path) {
            // The choice is read when the file is picked, since the pupil may switch filters while
            // the dialog is open.
            const PictureFormat format = formatOfPath(path, dialog->chosenFormat());
            guarded(parent, kSaveTitle, QStringLiteral("Рисунок не сохранён."),
                    [&] { writePicture(*picture, path, format, parent); });
        });
        dialog->open();
    });
}

void printPlot(const PlotPanel& panel, QWidget* parent)
{
    guarded(parent, kPrintTitle, QStringLiteral("Рисунок не напечатан."), [&] {
        // Taking the picture also refuses to print a panel whose plot has not been drawn; the
        // other panels' sheets need only their boxes.
        const PlotPicture picture = takePlotPicture(panel);
        // The dialog names a PDF file after the document, so the name is the
        // one a saved picture is offered; printing titles the job with the
        // caption.
        const QString name = QFileInfo(defaultFileName(picture.values, QStringLiteral("pdf"))).completeBaseName();
        // The worksheet may hold all six panels' figures: each as its boxes show it now.
        std::vector<plotexport::Worksheet> sheets{worksheetOf(picture.values, false)};
        // Stays 0 when the parent is not the form and the list holds just the one sheet made
        // above.
        std::size_t current = 0;
        if (auto* form = qobject_cast<TForm1*>(parent)) {
            sheets.clear();
            for (const PlotPanel& each : plotPanels(*form)) {
                // The size before the push is the index the sheet is about to get. In the table's
                // order a parabola comes after two others, so current becomes 2.
                current = each.family == panel.family ? sheets.size() : current;
                // Reading throws if a box holds no number, in whichever panel it is, and the guard
                // then reports that printing failed.
                sheets.push_back(worksheetOf(readPlotValues(each), false));
            }
        }
        // Failures met while printing come back through this callback, because the guard may have
        // ended by then.
        plotExport().openPrintDialog(sheets, current, name, parent,
                                     [parent](const QString& text, const FileFailure& failure) {
                                         showFileFailure(parent, kPrintTitle, text, failure);
                                     });
    });
}

void attachPlotTools(TForm1& form)
{
    attachKeyPointTools(form);
    for (const PlotPanel& panel : plotPanels(form)) {
        TImage* image = panel.image;
        // The panel is captured by value, as the list it comes from is gone after the loop. The
        // form is captured by reference, so it must outlive the image's menu.
        image->setContextMenuFiller([panel, image, &form](QMenu& menu, QPoint) {
            // Looked up each time the menu is filled; this window becomes the parent of the
            // dialogs and message boxes, and the casts to TForm1 above are made on it.
            QWidget* window = image->window();
            menu.addAction(QStringLiteral("Копировать рисунок"), image, [panel, window] { copyPlot(panel, window); })
                ->setShortcut(copyPlotKeys());
            menu.addAction(QStringLiteral("Сохранить рисунок…"), image, [panel, window] { savePlot(panel, window); })
                ->setShortcut(savePlotKeys());
            menu.addAction(QStringLiteral("Печать…"), image, [panel, window] { printPlot(panel, window); })
                ->setShortcut(printPlotKeys());
            addKeyPointItems(menu, form, panel.family);
        });
        // The boxes are read at each request, so the tip follows the numbers that stand in them at
        // that moment.
        image->setToolTipSource([panel](QPoint at) {
            try {
                return plotToolTip(readPlotValues(panel), at);
            } catch (const std::exception&) {
                return QString();  // a box that holds no number has no point to read
            }
        });
    }
}
