// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "files/file_target.h"

#include <functional>
#include <optional>

class QPainter;
class QPrinter;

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

// The file a print to a file goes to, whole ("/home/…/parabola.pdf"; a
// relative name as the job writes it, from the working folder); empty for
// a printer.
QString printedFile(const QPrinter& printer);
