// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Saving and printing to files that cannot take them, each made for real
// (see target_lab.h), through the window's own menu and dialogs: the
// message names the true cause, nothing partial is left, an old file is
// kept, the target is not touched, and the window goes on answering.

#include "menu_driver.h"
#include "panels.h"
#include "target_lab.h"
#include "files/file_target.h"
#include "save_driver.h"
#include "window/picture_formats.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QLabel>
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

// One failing target, made ready for a save (suffix .png) or a print (.pdf).
struct Target {
    QString path;       // where the file would go
    QString typed;      // what is typed for it
    QString old;        // a file there before, which must stay as it was
    QString watched;    // a folder whose entries must not change
    QString reason;     // the cause, the first line under the message
    bool inDialog = true;      // refused over the dialog, before any writing
    bool asOrdinaryUser = false;
    bool sizeLimit = false;
    QString fifo;
    mode_t kind = 0;  // the target's own type, which must stay (0: none)
};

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
    ::close(fd);  // the socket file stays
    return bound;
}

// A question with a Yes (replace the file?) is answered Yes.
void answerYes()
{
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
        if (QAbstractButton* yes = box->button(QMessageBox::Yes))
            yes->click();
}

// The box with the outcome: a warning with an OK button only.
QMessageBox* waitForProblemBox()
{
    QMessageBox* found = nullptr;
    (void)QTest::qWaitFor([&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        found = box && box->isVisible() && box->button(QMessageBox::Ok) && !box->button(QMessageBox::Yes) ? box
                                                                                                        : nullptr;
        return found != nullptr;
    }, 8000);
    return found;
}

// Every line of the box's labels fits the label: nothing is cut.
QString cutText(const QMessageBox& box)
{
    for (const QLabel* label : box.findChildren<QLabel*>()) {
        if (label->text().isEmpty() || !label->isVisible())
            continue;
        const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, label->width(), 100000),
                                                              Qt::TextWordWrap, label->text());
        if (needed.width() > label->width() || needed.height() > label->height())
            return QStringLiteral("%1 needs %2 x %3, has %4 x %5").arg(label->text()).arg(needed.width())
                .arg(needed.height()).arg(label->width()).arg(label->height());
    }
    return {};
}

}  // namespace

class TestFileTargets : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(showForm1());
        lab_.emplace();
        QVERIFY(!lab_->base().isEmpty());
        connect(&answerer_, &QTimer::timeout, this, &answerYes);
        answerer_.start(30);
    }

    void cleanupTestCase() { lab_.reset(); }

    // A row that failed half-way leaves no box or dialog to the next.
    void cleanup()
    {
        for (int i = 0; i < 5 && QApplication::activeModalWidget(); ++i) {
            QApplication::activeModalWidget()->close();
            QTest::qWait(50);
        }
    }

    void failingTarget_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("operation");
        for (const char* target : {"full disk", "protected file", "immutable file", "read-only mount", "missing folder",
                                   "FIFO", "directory", "device", "socket", "folder that is a file", "file size limit",
                                   "protected folder", "under /proc"})
            for (const char* operation : {"save", "print"})
                QTest::addRow("%s, %s", target, operation) << QString::fromLatin1(target) << QString::fromLatin1(operation);
    }

    void failingTarget()
    {
        QFETCH(QString, target);
        QFETCH(QString, operation);
        const bool save = operation == QLatin1String("save");
        const QString suffix = save ? QStringLiteral(".png") : QStringLiteral(".pdf");
        Target t;
        QString skip;
        prepare(target, suffix, t, skip);
        // An immutable file is made mutable again whatever happens, or the
        // lab could not be removed.
        const auto thaw = qScopeGuard([&] {
            if (target == QLatin1String("immutable file"))
                setImmutable(t.old, false, nullptr);
        });
        if (!skip.isEmpty())
            QSKIP(qPrintable(skip));
        const QStringList before = entries(t.watched);
        const mode_t kind = kindOf(t.path);
        std::optional<FifoWatchdog> watchdog;
        if (!t.fifo.isEmpty())
            watchdog.emplace(t.fifo);

        QDialog* dialog = save ? openSave() : openPrint();
        QVERIFY(dialog);
        if (save) {
            static_cast<QFileDialog*>(dialog)->selectNameFilter(filterOf("png"));
            typeName(*static_cast<QFileDialog*>(dialog), t.typed);
        } else if (!choosePrintToFile(*static_cast<QPrintDialog*>(dialog), t.typed)) {
            dialog->reject();
            QSKIP("this print dialog offers no print to a PDF file");
        }
        QMessageBox* box = nullptr;
        QtBoxCatcher qtBoxes;
        {
            std::optional<AsOrdinaryUser> user;
            std::optional<TinyFileLimit> limit;
            if (t.asOrdinaryUser)
                user.emplace();
            if (t.sizeLimit)
                limit.emplace();
            QVERIFY(!user || user->ok());
            if (save)
                dialog->accept();  // as its Save button does
            else
                QTest::mouseClick(printButton(*static_cast<QPrintDialog*>(dialog)), Qt::LeftButton);
            box = waitForProblemBox();
        }
        if (watchdog)
            QVERIFY2(!watchdog->fired(), "no outcome in seconds: the window waited on the FIFO, or shows nothing");
        QVERIFY2(qtBoxes.caught().isEmpty(), qPrintable(QStringLiteral("Qt's own box: ") + qtBoxes.caught()));
        QVERIFY(box);

        const QString shown = QDir::toNativeSeparators(t.path);
        const QString expected = t.inDialog ? (save ? QStringLiteral("Рисунок нельзя сохранить в файл «%1».")
                                                    : QStringLiteral("В файл «%1» печатать нельзя."))
                                            : (save ? QStringLiteral("Рисунок не сохранён в файл «%1».")
                                                    : QStringLiteral("Рисунок не напечатан в файл «%1»."));
        QCOMPARE(withoutBreaks(box->text()), expected.arg(shown));
        QCOMPARE(box->informativeText().section(QLatin1Char('\n'), 0, 0), t.reason);
        const QString cut = cutText(*box);
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
        // Over the dialog when refused there, which stays for another name.
        QCOMPARE(box->parentWidget() == dialog, t.inDialog);
        box->button(QMessageBox::Ok)->click();
        if (t.inDialog) {
            QTRY_VERIFY(QApplication::activeModalWidget() == dialog);
            dialog->reject();
        }
        QTRY_VERIFY(!QApplication::activeModalWidget());

        QCOMPARE(entries(t.watched), before);
        QCOMPARE(kindOf(t.path), kind);
        if (!t.old.isEmpty())
            QCOMPARE(contents(t.old), kOldBytes);
        windowAnswers();
    }

private:
    void prepare(const QString& target, const QString& suffix, Target& t, QString& skip)
    {
        const QString name = QStringLiteral("plot") + suffix;
        QString folder = lab_->folder(QString(target).replace(QLatin1Char(' '), QLatin1Char('-')));
        if (target == QLatin1String("full disk")) {
            folder = lab_->fullDisk(&skip);
            if (!skip.isEmpty())
                return;
            t.old = folder + QLatin1Char('/') + name;
            writeOld(t.old);
            if (!fillUp(folder))
                skip = QStringLiteral("the small file system could not be filled");
            t.reason = QStringLiteral("На диске не осталось места.");
            t.inDialog = false;
        } else if (target == QLatin1String("protected file")) {
            t.old = folder + QLatin1Char('/') + name;
            writeOld(t.old);
            const QByteArray file = QFile::encodeName(t.old);
            if (::chown(file.constData(), ordinaryUser(), gid_t(-1)) != 0 || ::chmod(file.constData(), 0444) != 0)
                skip = QStringLiteral("the protected file could not be given to an ordinary user");
            t.asOrdinaryUser = true;
            t.reason = QStringLiteral("Нет права записывать в этот файл: он защищён от записи.");
        } else if (target == QLatin1String("immutable file")) {
            t.old = folder + QLatin1Char('/') + name;
            writeOld(t.old);
            if (!setImmutable(t.old, true, &skip))
                skip = QStringLiteral("this file system or user cannot make a file immutable: ") + skip;
            t.reason = QStringLiteral("Файл защищён от изменений: система запрещает его менять.");
        } else if (target == QLatin1String("read-only mount")) {
            folder = lab_->readOnly(&skip);
            t.old = folder + QLatin1Char('/') + name;
            t.reason = QStringLiteral("Диск открыт только для чтения: записывать на него нельзя.");
        } else if (target == QLatin1String("missing folder")) {
            // A name of 240 characters, as long as a box may be asked to show.
            t.watched = folder;
            folder += QStringLiteral("/missing");
            t.path = folder + QStringLiteral("/plot-") + QString(230, QLatin1Char('a')) + suffix;
            t.reason = QStringLiteral("Такой папки нет.");
        } else if (target == QLatin1String("FIFO")) {
            t.fifo = folder + QLatin1Char('/') + name;
            if (::mkfifo(QFile::encodeName(t.fifo).constData(), 0666) != 0)
                skip = QStringLiteral("no FIFO could be made");
            t.reason = QStringLiteral("Это не обычный файл, а канал (FIFO): сохранить в него нельзя.");
        } else if (target == QLatin1String("directory")) {
            QDir(folder).mkdir(name);
            t.reason = QStringLiteral("Это папка, а не файл.");
        } else if (target == QLatin1String("device")) {
            // As root a node of the lab's own, /dev/null's twin, so that a
            // fault could not replace /dev/null itself; otherwise a link to it.
            const QByteArray node = QFile::encodeName(folder + QLatin1Char('/') + name);
            const bool made = geteuid() == 0 ? ::mknod(node.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0
                                             : ::symlink("/dev/null", node.constData()) == 0;
            if (!made)
                skip = QStringLiteral("no device node could be made");
            t.reason = QStringLiteral("Это не обычный файл, а устройство: сохранить в него нельзя.");
        } else if (target == QLatin1String("socket")) {
            if (!bindSocket(folder + QLatin1Char('/') + name))
                skip = QStringLiteral("no socket could be made");
            t.reason = QStringLiteral("Это не обычный файл, а сокет: сохранить в него нельзя.");
        } else if (target == QLatin1String("folder that is a file")) {
            t.watched = folder;
            writeOld(folder + QStringLiteral("/not-a-folder"));
            folder += QStringLiteral("/not-a-folder");
            t.reason = QStringLiteral("Часть пути — не папка, а файл.");
        } else if (target == QLatin1String("protected folder")) {
            ::chmod(QFile::encodeName(folder).constData(), 0555);
            t.asOrdinaryUser = true;
            t.reason = QStringLiteral("Нет права записывать в эту папку.");
        } else if (target == QLatin1String("under /proc")) {
            // Where no one may make a file, root included.
            t.watched = folder;
            folder = QStringLiteral("/proc");
            // Root passes the check of rights, and the making of the file fails.
            t.inDialog = geteuid() != 0;
            t.reason = t.inDialog ? QStringLiteral("Нет права записывать в эту папку.")
                                  : QStringLiteral("В этой папке нельзя создавать файлы.");
        } else if (target == QLatin1String("file size limit")) {
            t.old = folder + QLatin1Char('/') + name;
            writeOld(t.old);
            t.sizeLimit = true;
            t.inDialog = false;
            // A print is made whole in memory first, where the limit cuts it.
            t.reason = suffix == QLatin1String(".png") ? QStringLiteral("Файл больше, чем система позволяет записать.")
                                                       : QStringLiteral("Файл PDF не получился целым.");
        }
        if (t.path.isEmpty())
            t.path = folder + QLatin1Char('/') + name;
        if (t.watched.isEmpty())
            t.watched = folder;
        // The picture's name is typed without its suffix where the suffix
        // then added makes the target (a folder's name would open it).
        t.typed = suffix == QLatin1String(".png") && target == QLatin1String("directory") ? t.path.chopped(4) : t.path;
    }

    QDialog* openSave()
    {
        QMenu* menu = openContextMenu(Form1->Image9, QPoint(20, 20));
        if (!menu || !chooseItem(*menu, QStringLiteral("Сохранить рисунок…")))
            return nullptr;
        return waitForModal<QFileDialog>();
    }

    QDialog* openPrint()
    {
        QMenu* menu = openContextMenu(Form1->Image9, QPoint(20, 20));
        if (!menu || !chooseItem(*menu, QStringLiteral("Печать…")))
            return nullptr;
        return waitForModal<QPrintDialog>();
    }

    // The exponential panel redraws on a click of its spinner.
    void windowAnswers()
    {
        const window::Panel& exponential = panelsOf(*Form1)[4];
        clickArrow(Form1->UpDown17, controls::TUpDown::btNext);
        QCOMPARE(Form1->Edit13->text(), QStringLiteral("2"));
        QCOMPARE(exponential.plot()->bitmap(), freshRedraw(exponential));
        clickArrow(Form1->UpDown17, controls::TUpDown::btPrev);
        QCOMPARE(exponential.plot()->bitmap(), freshRedraw(exponential));
    }

    std::optional<TargetLab> lab_;
    QTimer answerer_;
};

int main(int argc, char** argv)
{
    // Before the first thread: a mount namespace is the calling thread's.
    enterPrivateMounts();  // where it cannot, the lab says why, and rows that need a mount skip
    std::signal(SIGPIPE, SIG_IGN);  // a FIFO's reader may go first
    controls::TApplication application(argc, argv);
    TestFileTargets test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_file_targets.moc"
