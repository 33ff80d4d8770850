// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "surface/svg_surface.h"

#include <QRegularExpression>

#include <stdexcept>

namespace plot {

namespace {

// The generator gives the document's width and height in millimetres at its
// resolution, which viewers turn back into pixels at resolutions of their
// own (90 or 96 dots per inch), so the picture would come out at neither
// the bitmap's size nor one agreed size. In pixels, every viewer shows it
// at the bitmap's size.
QByteArray withSizeInPixels(QByteArray document, QSize size)
{
    static const QRegularExpression millimetres(QStringLiteral(R"(<svg width="[0-9.]+mm" height="[0-9.]+mm")"));
    const qsizetype header = document.indexOf("viewBox");
    const QString opening = QString::fromUtf8(document.left(header));
    const QRegularExpressionMatch match = millimetres.match(opening);
    if (header < 0 || !match.hasMatch())
        throw std::runtime_error("the SVG generator wrote an unexpected document header");
    const QByteArray inPixels = QStringLiteral(R"(<svg width="%1" height="%2")")
                                    .arg(size.width())
                                    .arg(size.height())
                                    .toUtf8();
    return document.replace(match.capturedStart(), match.capturedLength(), inPixels);
}

}  // namespace

SvgSurface::SvgSurface(QSize size, const QString& title, const QString& description) : size_(size)
{
    buffer_.open(QIODevice::WriteOnly);
    generator_.setOutputDevice(&buffer_);
    generator_.setSize(size);
    generator_.setViewBox(QRect(QPoint(0, 0), size));
    generator_.setTitle(title);
    generator_.setDescription(description);
    if (!painter_.begin(&generator_))
        throw std::runtime_error("the SVG generator could not start a document");
    surface_.emplace(painter_, size);
    surface_->clear();
}

SvgSurface::~SvgSurface()
{
    if (painter_.isActive())
        painter_.end();
}

QByteArray SvgSurface::finish()
{
    if (!surface_)
        throw std::logic_error("an SVG document finished twice");
    surface_.reset();
    painter_.end();
    return withSizeInPixels(buffer_.data(), size_);
}

VectorSurface& SvgSurface::surface()
{
    if (!surface_)
        throw std::logic_error("drawing on a finished SVG document");
    return *surface_;
}

void SvgSurface::setBrushColor(Color color) { surface().setBrushColor(color); }
void SvgSurface::clear() { surface().clear(); }
void SvgSurface::setPenColor(Color color) { surface().setPenColor(color); }
void SvgSurface::setPenWidth(int width) { surface().setPenWidth(width); }
void SvgSurface::moveTo(std::int32_t x, std::int32_t y) { surface().moveTo(x, y); }
void SvgSurface::lineTo(std::int32_t x, std::int32_t y) { surface().lineTo(x, y); }

}  // namespace plot
