// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The print dialog's file field, driven as a pupil drives it: the name typed
// key by key, then the Print button clicked, or Enter pressed with the
// completer's list closed or open. A file that cannot take the print is
// refused over the dialog with its cause, before anything opens it; a FIFO
// that held the window is let go by a watchdog, so the test fails instead of
// hanging, and so does a box of Qt's own.

#include "menu_driver.h"
#include "target_lab.h"
#include "files/file_target.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QtTest>

#include <csignal>
#include <cstring>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

enum class Way { Button, Enter, EnterListOpen };

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// A row's own folder in the lab.
QString folderName(const char* tag)
{
    return QString::fromLatin1(tag).replace(QLatin1Char(' '), QLatin1Char('-')).remove(QLatin1Char(','));
}

mode_t kindOf(const QString& path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

bool bindSocket(const QString& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (fd < 0 || std::size_t(name.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

// The window-modal box over the dialog, with its OK (or Yes and No); no
// waiting once one of Qt's own boxes was caught instead.
QMessageBox* waitForBoxOver(QWidget* dialog, const QtBoxCatcher& qtBoxes, int timeoutMs = 8000)
{
    QMessageBox* found = nullptr;
    (void)QTest::qWaitFor([&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        found = box && box->isVisible() && box->parentWidget() == dialog ? box : nullptr;
        return found != nullptr || !qtBoxes.caught().isEmpty();
    }, timeoutMs);
    return found;
}

}  // namespace

class TestPrintTarget : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(showActiveForm1());
        lab_.emplace();
        QVERIFY(!lab_->base().isEmpty());
    }

    void cleanupTestCase() { lab_.reset(); }

    void cleanup()
    {
        for (int i = 0; i < 5 && QApplication::activeModalWidget(); ++i) {
            QApplication::activeModalWidget()->close();
            QTest::qWait(50);
        }
    }

    void refusedWithItsCause_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("way");
        // Enter with the list open needs a folder to list.
        for (const char* target : {"FIFO", "device", "socket", "folder", "path through a file", "read-only mount",
                                   "protected folder", "immutable file"}) {
            QTest::addRow("%s, Print button", target) << QString::fromLatin1(target) << int(Way::Button);
            QTest::addRow("%s, Enter", target) << QString::fromLatin1(target) << int(Way::Enter);
            if (std::strcmp(target, "path through a file") != 0)
                QTest::addRow("%s, Enter in the open list", target) << QString::fromLatin1(target)
                                                                    << int(Way::EnterListOpen);
        }
    }

    void refusedWithItsCause()
    {
        QFETCH(QString, target);
        QFETCH(int, way);
        const QString folder = lab_->folder(folderName(QTest::currentDataTag()));
        QString path = folder + QStringLiteral("/plot.pdf");
        QString watched = folder;
        QString reason;
        QString skip;
        bool asNobody = false;
        const QByteArray native = QFile::encodeName(path);
        if (target == QLatin1String("FIFO")) {
            if (::mkfifo(native.constData(), 0666) != 0)
                skip = QStringLiteral("no FIFO could be made");
            reason = QStringLiteral("Это не обычный файл, а канал (FIFO): сохранить в него нельзя.");
        } else if (target == QLatin1String("device")) {
            const bool made = geteuid() == 0 ? ::mknod(native.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0
                                             : ::symlink("/dev/null", native.constData()) == 0;
            if (!made)
                skip = QStringLiteral("no device node could be made");
            reason = QStringLiteral("Это не обычный файл, а устройство: сохранить в него нельзя.");
        } else if (target == QLatin1String("socket")) {
            if (!bindSocket(path))
                skip = QStringLiteral("no socket could be made");
            reason = QStringLiteral("Это не обычный файл, а сокет: сохранить в него нельзя.");
        } else if (target == QLatin1String("folder")) {
            QDir(folder).mkdir(QStringLiteral("plot.pdf"));
            reason = QStringLiteral("Это папка, а не файл.");
        } else if (target == QLatin1String("path through a file")) {
            writeOld(folder + QStringLiteral("/not-a-folder"));
            path = folder + QStringLiteral("/not-a-folder/plot.pdf");
            reason = QStringLiteral("Часть пути — не папка, а файл.");
        } else if (target == QLatin1String("read-only mount")) {
            watched = lab_->readOnly(&skip);
            path = watched + QStringLiteral("/plot.pdf");
            reason = QStringLiteral("Диск открыт только для чтения: записывать на него нельзя.");
        } else if (target == QLatin1String("protected folder")) {
            ::chmod(QFile::encodeName(folder).constData(), 0555);
            asNobody = true;
            reason = QStringLiteral("Нет права записывать в эту папку.");
        } else if (target == QLatin1String("immutable file")) {
            writeOld(path);
            if (!setImmutable(path, true, &skip))
                skip = QStringLiteral("this file system or user cannot make a file immutable: ") + skip;
            reason = QStringLiteral("Файл защищён от изменений: система запрещает его менять.");
        }
        const auto thaw = qScopeGuard([&] {
            if (target == QLatin1String("immutable file"))
                setImmutable(path, false, nullptr);
        });
        if (!skip.isEmpty())
            QSKIP(qPrintable(skip));
        const mode_t kind = kindOf(path);
        // The completer lists folders and regular files only; for its list
        // to be open on the whole name, another file's name begins with it.
        const bool listed = kind == S_IFDIR || kind == S_IFREG;
        if (Way(way) == Way::EnterListOpen && !listed)
            QVERIFY(writeOld(path + QStringLiteral(".old")));
        const QStringList before = entries(watched);
        // Read only where reading cannot wait: a regular file.
        const QByteArray old = kind == S_IFREG ? contents(path) : QByteArray();

        auto* dialog = openPrint();
        QVERIFY(dialog);
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        QVERIFY(field);
        // Without a printer the print to a file is the only entry; with
        // printers the pupil picks it from the list.
        if (auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers")))
            printers->setCurrentIndex(printers->count() - 1);
        QVERIFY(field->isEnabled());

        QMessageBox* box = nullptr;
        {
            QtBoxCatcher qtBoxes;
            if (Way(way) == Way::EnterListOpen)
                QVERIFY2(typeIntoFieldAfterListing(*dialog, *field, path, 8000), "the folder was not read");
            else
                typeIntoField(*dialog, *field, path);
            QCOMPARE(field->text(), path);
            if (Way(way) == Way::EnterListOpen) {
                QTRY_VERIFY2_WITH_TIMEOUT(openCompleterList(*field), "the completer's list did not open", 8000);
            } else {
                // Closed first, as the pupil's Escape closes it: it opens
                // once the completer has read the folder, where the name is.
                (void)QTest::qWaitFor([&] { return openCompleterList(*field) != nullptr; }, listed ? 8000 : 500);
                if (openCompleterList(*field))
                    pressKey(*dialog, Qt::Key_Escape);
                QVERIFY(!openCompleterList(*field));
                QCOMPARE(QApplication::activeModalWidget(), dialog);
            }
            std::optional<FifoWatchdog> watchdog;
            if (kind == S_IFIFO)
                watchdog.emplace(path);
            std::optional<AsOrdinaryUser> user;
            if (asNobody)
                user.emplace();
            QVERIFY(!user || user->ok());
            if (Way(way) == Way::Button) {
                QTest::mouseClick(printButton(*dialog), Qt::LeftButton);
            } else {
                pressKey(*dialog, Qt::Key_Return);
                // The list takes the first Enter and closes; the pupil presses
                // it again.
                if (Way(way) == Way::EnterListOpen && !waitForBoxOver(dialog, qtBoxes, 500)) {
                    QVERIFY(!openCompleterList(*field));
                    pressKey(*dialog, Qt::Key_Return);
                }
            }
            box = waitForBoxOver(dialog, qtBoxes);
            user.reset();
            if (watchdog)
                QVERIFY2(!watchdog->fired(), "the FIFO was opened: the window waited on it, or no box came in seconds");
            QVERIFY2(qtBoxes.caught().isEmpty(), qPrintable(QStringLiteral("Qt's own box: ") + qtBoxes.caught()));
        }
        QVERIFY2(box, "no box over the dialog");
        QCOMPARE(withoutBreaks(box->text()),
                 QStringLiteral("В файл «%1» печатать нельзя.").arg(QDir::toNativeSeparators(path)));
        QCOMPARE(box->informativeText().section(QLatin1Char('\n'), 0, 0), reason);
        box->button(QMessageBox::Ok)->click();
        // The dialog stays for another name, with the name typed.
        QTRY_COMPARE(QApplication::activeModalWidget(), dialog);
        QCOMPARE(field->text(), path);
        dialog->reject();
        QTRY_VERIFY(!QApplication::activeModalWidget());

        QCOMPARE(entries(watched), before);
        QCOMPARE(kindOf(path), kind);
        if (kind == S_IFREG)
            QCOMPARE(contents(path), old);
    }

    // A name typed for a new file, the Print button: the printout is there.
    // An existing file is replaced only after the dialog's Yes; No leaves it
    // as it was, and the dialog open.
    void printsToTheTypedFile_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<int>("answer");
        QTest::addRow("new file") << false << int(QMessageBox::NoButton);
        QTest::addRow("existing file, Yes") << true << int(QMessageBox::Yes);
        QTest::addRow("existing file, No") << true << int(QMessageBox::No);
    }

    void printsToTheTypedFile()
    {
        QFETCH(bool, exists);
        QFETCH(int, answer);
        const QString folder = lab_->folder(QStringLiteral("prints-") + folderName(QTest::currentDataTag()));
        const QString path = folder + QStringLiteral("/printed.pdf");
        if (exists)
            QVERIFY(writeOld(path));
        auto* dialog = openPrint();
        QVERIFY(dialog);
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        QVERIFY(field);
        if (auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers")))
            printers->setCurrentIndex(printers->count() - 1);
        QtBoxCatcher qtBoxes;
        typeIntoField(*dialog, *field, path);
        QTest::mouseClick(printButton(*dialog), Qt::LeftButton);
        if (exists) {
            QMessageBox* question = waitForBoxOver(dialog, qtBoxes);
            QVERIFY(question);
            QVERIFY(question->text().contains(QStringLiteral("printed.pdf")));
            question->button(QMessageBox::StandardButton(answer))->click();
        }
        if (answer == QMessageBox::No) {
            QTRY_COMPARE(QApplication::activeModalWidget(), dialog);
            dialog->reject();
        }
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY2(qtBoxes.caught().isEmpty(), qPrintable(QStringLiteral("Qt's own box: ") + qtBoxes.caught()));
        if (answer == QMessageBox::No)
            QCOMPARE(contents(path), kOldBytes);
        else
            QVERIFY2(contents(path).startsWith("%PDF-"), contents(path).left(40).constData());
        QCOMPARE(entries(folder), QStringList{QStringLiteral("printed.pdf")});
    }

    // A name without a folder is printed in the home folder, as the printer
    // takes it, so that is where it is looked at: a FIFO there is refused
    // over the dialog, though none is in the program's working folder.
    void relativeNameIsLookedAtInTheHomeFolder()
    {
        const QString home = lab_->folder(QStringLiteral("home"));
        QVERIFY(::mkfifo(QFile::encodeName(home + QStringLiteral("/relative.pdf")).constData(), 0666) == 0);
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home));
        const auto restore = qScopeGuard([&] { qputenv("HOME", oldHome); });
        QVERIFY(!QFileInfo::exists(QStringLiteral("relative.pdf")));

        auto* dialog = openPrint();
        QVERIFY(dialog);
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        QVERIFY(field);
        if (auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers")))
            printers->setCurrentIndex(printers->count() - 1);
        QtBoxCatcher qtBoxes;
        typeIntoField(*dialog, *field, QStringLiteral("relative.pdf"));
        FifoWatchdog watchdog(home + QStringLiteral("/relative.pdf"));
        QTest::mouseClick(printButton(*dialog), Qt::LeftButton);
        QMessageBox* box = waitForBoxOver(dialog, qtBoxes);
        QVERIFY2(!watchdog.fired(), "the FIFO was opened: the window waited on it, or no box came in seconds");
        QVERIFY2(qtBoxes.caught().isEmpty(), qPrintable(QStringLiteral("Qt's own box: ") + qtBoxes.caught()));
        QVERIFY2(box, "no box over the dialog");
        QCOMPARE(withoutBreaks(box->text()), QStringLiteral("В файл «%1» печатать нельзя.").arg(home + QStringLiteral("/relative.pdf")));
        box->button(QMessageBox::Ok)->click();
        QTRY_COMPARE(QApplication::activeModalWidget(), dialog);
        dialog->reject();
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(kindOf(home + QStringLiteral("/relative.pdf")), mode_t(S_IFIFO));
    }

    // The "…" button chooses the file in the program's own file dialog; the
    // name chosen comes back into the field, and the print to a file is on.
    void browseButtonFillsTheField()
    {
        const QString folder = lab_->folder(QStringLiteral("browse"));
        auto* dialog = openPrint();
        QVERIFY(dialog);
        auto* browse = dialog->findChild<QAbstractButton*>(QStringLiteral("fileBrowser"));
        QVERIFY(browse);
        QtBoxCatcher qtDialogs;
        QTest::mouseClick(browse, Qt::LeftButton);
        QVERIFY2(qtDialogs.caught().isEmpty(), qPrintable(QStringLiteral("Qt's own dialog: ") + qtDialogs.caught()));
        auto* chooser = waitForModal<QFileDialog>();
        QVERIFY(chooser);
        QCOMPARE(chooser->windowModality(), Qt::WindowModal);
        typeName(*chooser, folder + QStringLiteral("/chosen.pdf"));
        static_cast<QDialog*>(chooser)->accept();  // as its Save button does
        QTRY_COMPARE(QApplication::activeModalWidget(), dialog);
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        QVERIFY(field);
        QCOMPARE(field->text(), folder + QStringLiteral("/chosen.pdf"));
        QVERIFY(field->isEnabled());
        QVERIFY(entries(folder).isEmpty());  // chosen, not yet written
        dialog->reject();
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }

private:
    QPrintDialog* openPrint()
    {
        QMenu* menu = openContextMenu(Form1->Image9, QPoint(20, 20));
        if (!menu || !chooseItem(*menu, QStringLiteral("Печать…")))
            return nullptr;
        return waitForModal<QPrintDialog>();
    }

    std::optional<TargetLab> lab_;
};

int main(int argc, char** argv)
{
    // Before the first thread: a mount namespace is the calling thread's.
    enterPrivateMounts();  // where it cannot, the lab says why, and the row that needs a mount skips
    std::signal(SIGPIPE, SIG_IGN);
    controls::TApplication application(argc, argv);
    TestPrintTarget test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_print_target.moc"
