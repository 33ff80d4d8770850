// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "files/file_target.h"

#include <QPrintDialog>

#include <functional>
#include <optional>

class QPainter;
class QPrinter;

// The system's print dialog, which looks at the file a print to a file is
// to go to before the dialog's own checks open it: a FIFO, a device, a
// socket, a folder or a file that cannot be written is refused with its
// cause in a box over the dialog, which stays open for another name.
class PrintTargetDialog final : public QPrintDialog {
public:
    PrintTargetDialog(QPrinter* printer, QWidget* parent);
    void accept() override;
};

// Draws a document's pages with a painter begun on the printer; false when
// a page could not be started (QPrinter::newPage), which ends the job.
using PagePainter = std::function<bool(QPainter& painter, QPrinter& printer)>;

// Prints a document, checking every step: the painter's begin, each page,
// the end and the printer's state after it. A print to a PDF file is made
// in memory and written as a saved picture is (a temporary name, then a
// rename), so a failure leaves no partial file and keeps an old one. The
// failure's reason is returned; nothing is shown.
std::optional<FileFailure> printDocument(QPrinter& printer, const PagePainter& paint);

// What a failed print did not do, for the box that tells it: "Рисунок не
// напечатан в файл «…».", naming the file of a print to a file.
QString printFailureText(const QPrinter& printer);
