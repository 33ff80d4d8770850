// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Typesets the six formula pictures and writes them as JPEG files.
//
//   krivogram_formula_pictures <output-folder> [--font-dir <folder>]

#include "fonts.h"
#include "formulas.h"
#include "jpeg_writer.h"
#include "picture.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <exception>

namespace {

// One size for all six, so the panels show their formulas alike.
constexpr double kEmSize = 18;
constexpr int kJpegQuality = 95;  // text edges ring visibly below this

// Replaces any existing file at the path. QFile buffers its writes, so a full disk may show up
// only at the flush, which is therefore checked along with the open and the byte count.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        throw std::runtime_error(
            QStringLiteral("cannot write %1: %2").arg(path, file.errorString()).toStdString());
}

}  // namespace

// Returns 0 when all pictures are written, 1 when a step throws and 2 for a wrong number of
// arguments. Pictures are written one by one, so a failure part-way leaves the earlier files in
// place.
int main(int argc, char** argv)
{
    // The generator draws into images only; it needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform variable must be set before this line, because the constructor reads it. Fonts
    // can be loaded only once the application object exists.
    QGuiApplication app(argc, argv);

    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("Typesets the formula pictures."));
    options.addHelpOption();
    options.addPositionalArgument(QStringLiteral("output-folder"),
                                  QStringLiteral("Where to write the JPEG files."));
    // The default folder is a macro set at build time. It must expand to a string literal for
    // QStringLiteral to accept it.
    const QCommandLineOption fontDir(QStringLiteral("font-dir"),
                                     QStringLiteral("Folder holding DejaVuSerifCondensed*.ttf."),
                                     QStringLiteral("folder"),
                                     QStringLiteral(KRIVOGRAM_DEJAVU_FONT_DIR));
    options.addOption(fontDir);
    // Ends the program by itself on --help or an unknown option.
    options.process(app);
    if (options.positionalArguments().size() != 1)
        options.showHelp(2);

    try {
        const QDir output(options.positionalArguments().first());
        // Creates the output folder itself with any missing parents, and succeeds if it is already
        // there.
        if (!output.mkpath(QStringLiteral(".")))
            throw std::runtime_error("cannot create " + output.path().toStdString());
        // Loaded once and kept for the whole loop, since each Typesetter holds only a reference to
        // the pair. A bad font stops the run before any picture is written.
        const formula_pictures::FontPair fonts =
            formula_pictures::loadSerifFonts(options.value(fontDir));
        for (const auto& picture : formula_pictures::kFormulaPictures) {
            const QImage image = formula_pictures::renderFormulaPicture(picture, fonts, kEmSize);
            writeFile(output.filePath(QLatin1String(picture.name) + QStringLiteral(".jpg")),
                      formula_pictures::encodeBaselineJpeg(image, kJpegQuality));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "krivogram_formula_pictures: %s\n", error.what());
        return 1;
    }
    return 0;
}
