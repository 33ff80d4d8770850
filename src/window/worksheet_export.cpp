// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/worksheet_export.h"

#include "controls/guarded_call.h"
#include "controls/timage.h"
#include "window/plot_saved.h"
#include "window/plot_texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <cstddef>
#include <stdexcept>
#include <vector>

namespace window {

// The fields are filled by position, so their order must follow plotexport::Worksheet. The trace
// is not set here; printPlot adds it afterwards.
plotexport::Worksheet worksheetOf(const PlotValues& values, bool grid)
{
    return {values.family, values.size, values.scale, values.coefficients, formulaText(values), grid};
}

// Callers get the list itself and can change it. A change matters only until plotExport has loaded
// the module, which is then kept. The first call needs the application object to exist, for its
// folder.
QStringList& plotExportFolders()
{
    static QStringList folders = [] {
        const QString program = QCoreApplication::applicationDirPath();
        QStringList list{QDir(program).filePath(QStringLiteral(KRIVOGRAM_EXPORT_MODULE_FROM_PROGRAM)), program};
#ifdef KRIVOGRAM_EXPORT_MODULE_BUILD_DIR
        list << QStringLiteral(KRIVOGRAM_EXPORT_MODULE_BUILD_DIR);
#endif
        return list;
    }();
    return folders;
}

const plotexport::PlotExport& plotExport()
{
    // Only a success is remembered; after a failure the next call searches the folders again.
    static const plotexport::PlotExport* loaded = nullptr;
    if (loaded)
        return *loaded;
    QStringList tried;
    for (const QString& folder : plotExportFolders()) {
        const QString path = QDir(folder).filePath(QStringLiteral("krivogram-export.so"));
        if (!QFileInfo::exists(path))
            continue;
        // Kept loaded for the rest of the run: the module's object lives in it.
        QLibrary library(path);
        const auto entry = reinterpret_cast<KrivogramPlotExportEntry>(library.resolve(kPlotExportEntry));
        // Destroying a QLibrary does not unload it, so the pointer stays valid after library goes
        // out of scope. A null from entry() leaves loaded null, and the search goes on to the next
        // folder.
        if (entry && (loaded = entry()))
            return *loaded;
        tried << library.errorString();
    }
    // Folders without the file added nothing to tried, so an empty list means that it was found
    // nowhere, and the message names the folders instead.
    if (tried.isEmpty())
        tried << QStringLiteral("файла krivogram-export.so нет ни в одной из папок: ")
                     + plotExportFolders().join(QStringLiteral(", "));
    throw std::runtime_error(("Модуль сохранения и печати не загружен: " + tried.join(QStringLiteral("; "))).toStdString());
}

// A module that cannot be loaded comes out as plotExport's exception, not as a returned
// FileFailure.
std::optional<FileFailure> printPlotValues(const PlotValues& values, QPrinter& printer, bool grid)
{
    return plotExport().print(worksheetOf(values, grid), printer);
}

void printPlot(Panel& panel, const Panels& all)
{
    QWidget* parent = panel.plot()->window();
    const QString title = QStringLiteral("Печать");
    runTellingFailure(parent, title, QStringLiteral("Рисунок не напечатан."), [&] {
        const PlotValues values = panel.values();
        // The dialog names a PDF file after the document, so the name is the
        // one a saved picture is offered.
        const QString name = QFileInfo(defaultFileName(panel.slug(), values, QStringLiteral("pdf"))).completeBaseName();
        std::vector<plotexport::Worksheet> figures;
        std::size_t current = 0;
        for (const Panel* each : all) {
            // The index is taken before push_back, when the size is the place this panel is about
            // to get: the third panel gives 2.
            if (each == &panel)
                current = figures.size();
            figures.push_back(worksheetOf(each->values(), false));
            figures.back().trace = each->state.trace.earlier();  // printed when the dialog asks
        }
        // The callbacks copy parent and title but refer to panel, which must therefore outlive
        // every call of them.
        plotExport().openPrintDialog(
            figures, current, name, parent,
            [parent, title](const QString& text, const FileFailure& failure) {
                showFileFailure(parent, title, text, failure);
            },
            [&panel, parent](const QString& path, QWidget* openDialog) {
                // Without an open dialog the main window serves as the context for the
                // announcement.
                controls::guardedCall([&] { tellSaved(panel, path, openDialog ? openDialog : parent); });
            });
    });
}

}  // namespace window
