// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The worksheet as a teacher makes it: the print dialog opened from a
// plot's menu, its "Рисунок" tab set to six figures of all panels as the
// pupil's task, printed to a PDF file; the page saved as SVG from the same
// tab; a target that cannot take the SVG refused there.

#include "menu_driver.h"
#include "panels.h"
#include "pdf_reading.h"
#include "svg_reading.h"
#include "window/plot_trace.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

QPrintDialog* openPrintDialog(QWidget* plot)
{
    QMenu* menu = openContextMenu(plot, QPoint(40, 40));
    if (!menu || !chooseItem(*menu, QStringLiteral("Печать…")))
        return nullptr;
    return waitForModal<QPrintDialog>();
}

template <typename Widget>
Widget* option(QPrintDialog& dialog, const char* name)
{
    return dialog.findChild<Widget*>(QString::fromLatin1(name));
}

// Sets the tab as the teacher clicks it.
void choose(QPrintDialog& dialog, int perPage, bool all, bool task, bool answer)
{
    auto* count = option<QComboBox>(dialog, "perPage");
    count->setCurrentIndex(count->findText(QString::number(perPage)));
    option<QAbstractButton>(dialog, all ? "allPanels" : "thisPanel")->click();
    for (const auto& [name, on] : {std::pair{"task", task}, {"answer", answer}})
        if (option<QAbstractButton>(dialog, name)->isChecked() != on)
            option<QAbstractButton>(dialog, name)->click();
}

void closeModals()
{
    while (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* d = qobject_cast<QDialog*>(modal))
            d->reject();
        else
            modal->close();
        QTest::qWait(20);
    }
}

}  // namespace

class TestWorksheetDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(showForm1());
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                 "pdftotext, pdfinfo and pdftoppm (Debian poppler-utils) read the printout back");
    }

    void cleanup() { closeModals(); }

    // Six figures, all the panels as the window shows them, the pupil's task
    // on the grid: one page, every caption numbered, no curve.
    void sixPanelsAsTheTask()
    {
        QPrintDialog* dialog = openPrintDialog(Form1->Image5);
        QVERIFY(dialog);
        QVERIFY(option<QComboBox>(*dialog, "perPage"));
        choose(*dialog, 6, true, true, false);
        option<QAbstractButton>(*dialog, "grid")->click();
        QCOMPARE(option<QLabel>(*dialog, "pages")->text(), QStringLiteral("Будет напечатано: 1 страница."));
        QVERIFY(option<QAbstractButton>(*dialog, "saveSvg")->isEnabled());
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("лист.pdf"));
        if (!choosePrintToFile(*dialog, pdf))
            QSKIP("this print dialog offers no PDF file");
        dialog->accept();
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QTRY_VERIFY(QFileInfo::exists(pdf));
        QCOMPARE(pdfPages(pdf), 1);
        const QString text = pdfText(pdf);
        for (const char* caption : {"1) y = x³ + x² + x + 1", "2) y = 2x + 1", "3) y = x² + x + 1", "4) y = 1/x + 1",
                                    "5) y = 2ˣ + 1", "6) y = log₂ x + 1"})
            QVERIFY2(text.contains(QString::fromUtf8(caption)), qPrintable(QString::fromUtf8(caption) + QLatin1Char('\n') + text));
        QCOMPARE(text.count(QStringLiteral("единичный отрезок — 5 мм (1 клетка)")), 6);
        const QImage page = renderedPage(pdf, 1, 100, true);
        QVERIFY(!page.isNull());
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QRgb c = page.pixel(x, y);
                QVERIFY2(!(qRed(c) > 150 && qGreen(c) < 110 && qBlue(c) < 110), "a red pixel on the task");
            }
    }

    // Four of this panel's figure on a page, saved as SVG from the tab: the
    // name typed gets ".svg", the file holds the four figures, and the tab
    // says where it went. A task with its answer is two pages, which no SVG
    // document holds: the button is off and the tab says why.
    void pageSavedAsSvg()
    {
        QPrintDialog* dialog = openPrintDialog(Form1->Image7);
        QVERIFY(dialog);
        choose(*dialog, 4, false, false, false);
        QTemporaryDir folder;
        option<QAbstractButton>(*dialog, "saveSvg")->click();
        auto* files = waitForModal<QFileDialog>();
        QVERIFY(files);
        typeName(*files, folder.filePath(QStringLiteral("гипербола")));
        static_cast<QDialog*>(files)->accept();  // as its Save button does
        const QString svg = folder.filePath(QStringLiteral("гипербола.svg"));
        QTRY_VERIFY(QFileInfo::exists(svg));
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString problem;
        const SvgContents contents = readSvg(file.readAll(), &problem);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(contents.textsOnly().count(QStringLiteral("y = 1/x + 1")), 4);
        QCOMPARE(option<QLabel>(*dialog, "saved")->text(), QStringLiteral("Лист сохранён в файл «%1».").arg(svg));

        choose(*dialog, 4, false, true, true);
        QVERIFY(!option<QAbstractButton>(*dialog, "saveSvg")->isEnabled());
        QVERIFY2(option<QLabel>(*dialog, "pages")->text().startsWith(QStringLiteral("Будет напечатано: 2 страницы.")),
                 qPrintable(option<QLabel>(*dialog, "pages")->text()));
    }

    // A FIFO would hold the window for ever once opened: it is refused over
    // the file dialog, which stays open for another name.
    void svgRefusesAFifo()
    {
        QTemporaryDir folder;
        const QString fifo = folder.filePath(QStringLiteral("труба.svg"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QPrintDialog* dialog = openPrintDialog(Form1->Image2);
        QVERIFY(dialog);
        option<QAbstractButton>(*dialog, "saveSvg")->click();
        auto* files = waitForModal<QFileDialog>();
        QVERIFY(files);
        typeName(*files, fifo);
        static_cast<QDialog*>(files)->accept();  // as its Save button does
        auto* box = waitForModal<QMessageBox>();
        QVERIFY(box);
        QVERIFY2(box->text().startsWith(QStringLiteral("Лист нельзя сохранить в файл")), qPrintable(box->text()));
        box->reject();
        QTRY_VERIFY(QApplication::activeModalWidget() == files);
        QVERIFY(option<QLabel>(*dialog, "saved")->text().isEmpty());
    }

    // The trace goes on the worksheet when asked: the check box is off at
    // first; checked, the page saved has the earlier parabola y = x² + x + 1
    // in its tint under y = 2x² + x + 1. A panel without a trace offers none.
    void traceWhenAsked()
    {
        window::Panel& parabola = panelOf(plot::Family::Parabola);
        window::setTracing(parabola, true);
        clickArrow(parabola.controls().spinners[0], controls::TUpDown::btNext);
        QPrintDialog* dialog = openPrintDialog(parabola.plot());
        QVERIFY(dialog);
        auto* trace = option<QAbstractButton>(*dialog, "trace");
        QVERIFY(trace && trace->isEnabled() && !trace->isChecked());
        choose(*dialog, 1, false, false, false);
        QTemporaryDir folder;
        const auto saved = [&](const QString& name) {
            option<QAbstractButton>(*dialog, "saveSvg")->click();
            auto* files = waitForModal<QFileDialog>();
            if (!files)
                return SvgContents{};
            typeName(*files, folder.filePath(name));
            static_cast<QDialog*>(files)->accept();
            QFile file(folder.filePath(name + QStringLiteral(".svg")));
            if (!QTest::qWaitFor([&] { return file.exists(); }) || !file.open(QIODevice::ReadOnly))
                return SvgContents{};
            return readSvg(file.readAll(), nullptr);
        };
        const SvgContents plain = saved(QStringLiteral("без следа"));
        QVERIFY(!plain.strokesOf(Qt::red).empty());
        QVERIFY(plain.strokesOf(QColor(255, 128, 128)).empty());
        trace->click();
        const SvgContents traced = saved(QStringLiteral("со следом"));
        QVERIFY(!traced.strokesOf(QColor(255, 128, 128)).empty());
        closeModals();
        window::setTracing(parabola, false);

        dialog = openPrintDialog(parabola.plot());
        QVERIFY(dialog);
        QVERIFY(!option<QAbstractButton>(*dialog, "trace")->isEnabled());
    }
};

// The window needs the program's application object, as in the program.
int main(int argc, char** argv)
{
    controls::TApplication application(argc, argv);
    TestWorksheetDialog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_worksheet_dialog.moc"
