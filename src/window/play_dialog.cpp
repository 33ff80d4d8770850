// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/play_dialog.h"

#include "controls/guarded_call.h"
#include "controls/timage.h"
#include "controls/tupdown.h"
#include "window/coefficient_play.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace window {

namespace {

// A whole number with a true minus sign.
QString numberText(int value)
{
    return value < 0 ? QStringLiteral("−%1").arg(-value) : QString::number(value);
}

}  // namespace

QString valueLetter(const Panel& panel, std::size_t spinner)
{
    // Adding 1 on the left avoids size() - 1, which would wrap round for an empty list. With four
    // spinners, index 3 gives "h" and index 2 gives "c".
    if (spinner + 1 == panel.controls().spinners.size())
        return QStringLiteral("h");
    return QString(QChar(u'a' + int(spinner)));
}

PlayDialog::PlayDialog(const Panel& panel, QWidget* parent, std::function<void(std::size_t spinner)> play)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Проиграть коэффициент: ") + panel.name());
    setWindowModality(Qt::WindowModal);
    // Accepting or rejecting closes the dialog and so deletes it; askAndPlayValue can therefore
    // open it and keep no pointer.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    auto* question = new QLabel(QStringLiteral("Какое значение проиграть? Оно пройдёт весь свой диапазон "
                                               "и вернётся.\nПробел — пауза, Esc или щелчок по панели — стоп."),
                                this);
    question->setWordWrap(true);
    layout->addWidget(question);
    const auto& spinners = panel.controls().spinners;
    for (std::size_t i = 0; i < spinners.size(); ++i) {
        const QString letter = valueLetter(panel, i);
        const QString what = i + 1 == spinners.size() ? QStringLiteral("масштаб ") + letter : letter;
        auto* button = new QPushButton(
            QStringLiteral("%1: от %2 до %3").arg(what, numberText(spinners[i]->min()), numberText(spinners[i]->max())),
            this);
        // The name is the bare letter, "h" for the scale too, although its caption has a word
        // before it.
        button->setObjectName(letter);
        // Enter plays the first value unless the focus is on another button.
        button->setDefault(i == 0);
        layout->addWidget(button);
        // The slot holds its own copies of play and i, since it runs after the constructor has
        // returned.
        connect(button, &QPushButton::clicked, this, [this, play, i] {
            // Closes the dialog before playing starts. The deletion this brings is deferred to the
            // event loop, so the slot and its copy of play are still alive for the next line.
            accept();
            controls::guardedCall([&] { play(i); });
        });
    }
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(cancel);
}

void askAndPlayValue(Panel& panel)
{
    // Holds the panel by reference, so the panel must outlive the dialog.
    auto* dialog = new PlayDialog(panel, panel.plot()->window(), [&panel](std::size_t spinner) {
        playValue(panel, spinner);
    });
    dialog->open();
}

}  // namespace window
