// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pdf_reading.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

// Reads PDF files back by running poppler's command-line tools and parsing what they print or
// write. The readers below go through poppler(), which looks the tool up on the PATH, waits for it
// and hands over its standard output only after a normal exit with code 0. Page images travel
// through a temporary folder; text, word boxes and the page count come from standard output. A
// failed run becomes an empty result, a null image or 0, so a caller cannot tell a missing tool
// from a PDF it rejected.
std::optional<QByteArray> poppler(const QString& tool, const QStringList& arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(program, arguments);
    // A tool that fails to start ends here too, as waitForFinished() then returns false. One still
    // running after 60 seconds is killed when process is destroyed.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

QImage renderedPage(const QString& pdf, int page, int dpi, bool antialiased, const QRect& crop)
{
    QTemporaryDir folder;
    QStringList arguments{QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), QString::number(page),
                          QStringLiteral("-l"), QString::number(page), QStringLiteral("-singlefile"),
                          QStringLiteral("-png")};
    if (!antialiased)
        arguments << QStringLiteral("-aa") << QStringLiteral("no") << QStringLiteral("-aaVector") << QStringLiteral("no");
    if (!crop.isEmpty())
        arguments << QStringLiteral("-x") << QString::number(crop.x()) << QStringLiteral("-y") << QString::number(crop.y())
                  << QStringLiteral("-W") << QString::number(crop.width()) << QStringLiteral("-H")
                  << QString::number(crop.height());
    // pdftoppm adds ".png" itself, and -singlefile stops it adding a page number, so the name read
    // below is known. The folder goes on return, after the image is loaded.
    const QString base = folder.filePath(QStringLiteral("page"));
    if (!poppler(QStringLiteral("pdftoppm"), arguments << pdf << base))
        return {};
    return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

std::vector<PdfWord> pdfWords(const QString& pdf)
{
    std::vector<PdfWord> words;
    const auto html = poppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!html)
        return words;
    QXmlStreamReader xml(*html);
    int page = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("page")) {
            ++page;
        } else if (xml.name() == QLatin1String("word")) {
            const auto a = xml.attributes();
            const QRectF box(QPointF(a.value(QLatin1String("xMin")).toDouble(), a.value(QLatin1String("yMin")).toDouble()),
                             QPointF(a.value(QLatin1String("xMax")).toDouble(), a.value(QLatin1String("yMax")).toDouble()));
            // readElementText() moves the reader on to the word's end tag, so the attributes are
            // taken before it.
            words.push_back({xml.readElementText(), box, page});
        }
    }
    return words;
}

QString pdfText(const QString& pdf)
{
    const auto text = poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    if (!text)
        return {};
    // Without Unicode properties \s does not match the no-break space, hence its own entry.
    static const QRegularExpression space(QStringLiteral("[\\s\\x{00A0}]+"));
    return QString::fromUtf8(*text).replace(space, QStringLiteral(" ")).trimmed();
}

int pdfPages(const QString& pdf)
{
    const auto info = poppler(QStringLiteral("pdfinfo"), {pdf});
    if (!info)
        return 0;
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("Pages:\\s+([0-9]+)")).match(QString::fromUtf8(*info));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}
