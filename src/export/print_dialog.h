// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPrintDialog>
#include <QString>

class QComboBox;
class QLineEdit;

// The system's print dialog, in which the program looks at the file a print
// to a file is to go to before anything touches it. Qt's own Print button
// opens the typed file to see that it can be written: a FIFO holds the
// window there until some other program reads it, and a refusal gives no
// cause. Here the Print button (clicked, or pressed by Enter in the file
// field) runs the program's own check instead: a FIFO, a device, a socket,
// a folder, a path through a file, or a file or folder that cannot be
// written is refused with its cause in a box over the dialog, which stays
// open for another name; an existing file is replaced only after a Yes.
// Nothing opens the typed path until the print is written.
class PrintTargetDialog final : public QPrintDialog {
public:
    PrintTargetDialog(QPrinter* printer, QWidget* parent);

    // Refuses a file it cannot print to, as above, without the question;
    // otherwise Qt's accept, which hands the choices to the printer.
    void accept() override;

private:
    bool printsToFile() const;
    // The typed name as the printer takes it: a relative one is in the
    // home folder.
    QString targetPath() const;
    // Shows why the file cannot be printed to, if it cannot.
    bool refuse(const QString& path);
    void print();
    void browse();

    QLineEdit* file_ = nullptr;
    QComboBox* printers_ = nullptr;
};
