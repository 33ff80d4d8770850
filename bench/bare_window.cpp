// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for start-up: a bare Qt Widgets window of the same client
// size, white, with nothing in it. With --text it shows one line of text,
// which is the least any window with words in it pays: the font set-up.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare window"));
    QPalette white = window.palette();
    white.setColor(QPalette::Window, Qt::white);
    window.setPalette(white);
    window.setAutoFillBackground(true);
    window.resize(1262, 688);
    window.move(612, 219);
    if (application.arguments().contains(QStringLiteral("--text")))
        (new QLabel(QStringLiteral("параметры функции"), &window))->move(10, 10);
    window.show();
    return application.exec();
}
