// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "unit1_plot_menu.h"

#include "unit1_panels.h"

#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QIcon>
#include <QMenu>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QStandardPaths>

#include <exception>
#include <memory>

using controls::TImage;

namespace {

// The folder the save dialog opens in: where the pupil saved last during
// this run, else their pictures folder. Nothing is kept between runs.
QString& saveFolder()
{
    static QString folder;
    if (folder.isEmpty() || !QDir(folder).exists()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        if (folder.isEmpty() || !QDir(folder).exists())
            folder = QDir::homePath();
    }
    return folder;
}

void showProblem(QWidget* parent, const QString& title, const QString& text, const QString& details)
{
    auto* box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->setInformativeText(details);
    box->open();
}

// Runs a menu item's work; whatever fails is told in a message box.
template <typename Work>
void guarded(QWidget* parent, const QString& title, const QString& whatFailed, Work&& work)
{
    try {
        work();
    } catch (const std::exception& failure) {
        showProblem(parent, title, whatFailed, QString::fromUtf8(failure.what()));
    } catch (...) {
        showProblem(parent, title, whatFailed, {});
    }
}

const QString kSaveTitle = QStringLiteral("Сохранить рисунок");
const QString kPrintTitle = QStringLiteral("Печать");

// Tells a file's type and icon from its name alone. Qt's own provider reads
// the start of every file the dialog lists, and some files never answer a
// read: in /proc, /proc/kmsg would hang the whole window.
class TypeByName final : public QFileIconProvider {
public:
    using QFileIconProvider::icon;

    QIcon icon(const QFileInfo& info) const override
    {
        if (!info.isFile())
            return QFileIconProvider::icon(info);
        return QIcon::fromTheme(mimeType(info).iconName(), QFileIconProvider::icon(QFileIconProvider::File));
    }

    QString type(const QFileInfo& info) const override
    {
        if (!info.isFile())
            return QFileIconProvider::type(info);
        const QMimeType mime = mimeType(info);
        return mime.comment().isEmpty() ? mime.name() : mime.comment();
    }

private:
    QMimeType mimeType(const QFileInfo& info) const
    {
        return database_.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    }

    QMimeDatabase database_;
};

// The save dialog: a name typed without a suffix gets the one of the
// format chosen in the dialog at the moment of saving, whichever way the
// choice was made.
class PictureFileDialog final : public QFileDialog {
public:
    PictureFileDialog(QWidget* parent, const QString& folder) : QFileDialog(parent, kSaveTitle, folder)
    {
        setAttribute(Qt::WA_DeleteOnClose);
        setAcceptMode(QFileDialog::AcceptSave);
        setFileMode(QFileDialog::AnyFile);
        setNameFilters({pngFilter(), png2xFilter(), png4xFilter(), svgFilter(), svgGridFilter()});
        setDefaultSuffix(QStringLiteral("png"));
        // The dialog's file list asks it from a thread of its own too, which
        // may outlive the dialog's members: it lives as long as the program,
        // and is never destroyed, as its icons must not outlive Qt.
        static auto* const typeByName = new TypeByName;
        setIconProvider(typeByName);
        setLabelText(QFileDialog::LookIn, QStringLiteral("Папка:"));
        setLabelText(QFileDialog::FileName, QStringLiteral("Имя файла:"));
        setLabelText(QFileDialog::FileType, QStringLiteral("Тип файла:"));
        setLabelText(QFileDialog::Accept, QStringLiteral("Сохранить"));
        setLabelText(QFileDialog::Reject, QStringLiteral("Отмена"));
    }

    PictureFormat chosenFormat() const
    {
        const QString filter = selectedNameFilter();
        if (filter == svgFilter())
            return PictureFormat::Svg;
        if (filter == svgGridFilter())
            return PictureFormat::SvgWithGrid;
        if (filter == png2xFilter())
            return PictureFormat::Png2x;
        if (filter == png4xFilter())
            return PictureFormat::Png4x;
        return PictureFormat::Png;
    }

    void accept() override
    {
        const PictureFormat format = chosenFormat();
        const bool svg = format == PictureFormat::Svg || format == PictureFormat::SvgWithGrid;
        setDefaultSuffix(svg ? QStringLiteral("svg") : QStringLiteral("png"));
        QFileDialog::accept();
    }
};

void writePicture(const PlotPicture& picture, const QString& path, PictureFormat format, QWidget* parent)
{
    if (const auto failure = savePlotPicture(picture, path, format)) {
        showProblem(parent, kSaveTitle,
                    QStringLiteral("Рисунок не сохранён в файл «%1».").arg(QDir::toNativeSeparators(path)),
                    failure->reason + QStringLiteral("\n(") + failure->systemText + QStringLiteral(")"));
        return;
    }
    saveFolder() = QFileInfo(path).absolutePath();
}

}  // namespace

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
    guarded(parent, QStringLiteral("Копировать рисунок"), QStringLiteral("Рисунок не скопирован."),
            [&] { copyPlotPicture(takePlotPicture(panel)); });
}

void savePlot(const PlotPanel& panel, QWidget* parent)
{
    guarded(parent, kSaveTitle, QStringLiteral("Рисунок не сохранён."), [&] {
        // Taken now: the file holds the plot the pupil chose to save.
        auto picture = std::make_shared<const PlotPicture>(takePlotPicture(panel));
        auto* dialog = new PictureFileDialog(parent, saveFolder());
        dialog->selectFile(defaultFileName(picture->values, QStringLiteral("png")));
        QObject::connect(dialog, &QFileDialog::fileSelected, parent, [picture, dialog, parent](const QString& path) {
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
        const PlotPicture picture = takePlotPicture(panel);
        // The dialog names a PDF file after the document, so the name is the
        // one a saved picture is offered; printing titles the job with the
        // caption.
        const QString name = QFileInfo(defaultFileName(picture.values, QStringLiteral("pdf"))).completeBaseName();
        plotExport().openPrintDialog(worksheetOf(picture.values, false), name, parent, [parent](const QString& details) {
            showProblem(parent, kPrintTitle, QStringLiteral("Рисунок не напечатан."), details);
        });
    });
}

void attachPlotTools(TForm1& form)
{
    for (const PlotPanel& panel : plotPanels(form)) {
        TImage* image = panel.image;
        image->setContextMenuFiller([panel, image](QMenu& menu, QPoint) {
            QWidget* window = image->window();
            menu.addAction(QStringLiteral("Копировать рисунок"), image, [panel, window] { copyPlot(panel, window); });
            menu.addAction(QStringLiteral("Сохранить рисунок…"), image, [panel, window] { savePlot(panel, window); });
            menu.addAction(QStringLiteral("Печать…"), image, [panel, window] { printPlot(panel, window); });
        });
        image->setToolTipSource([panel](QPoint at) {
            try {
                return pointText(readPlotValues(panel), at);
            } catch (const std::exception&) {
                return QString();  // a box that holds no number has no point to read
            }
        });
    }
}
