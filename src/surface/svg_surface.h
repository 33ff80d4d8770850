// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/surface.h"
#include "surface/vector_surface.h"

#include <QBuffer>
#include <QByteArray>
#include <QPainter>
#include <QString>
#include <QSvgGenerator>

#include <optional>

namespace plot {

// A drawing surface that writes an SVG document of a bitmap's size: the
// same operations that draw a plot on its bitmap draw it here as vector
// shapes (see VectorSurface), one user unit per pixel. A fresh surface is
// white, like a fresh bitmap.
class SvgSurface final : public Surface {
public:
    // The title and description go into the document, where viewers show them.
    SvgSurface(QSize size, const QString& title, const QString& description);
    ~SvgSurface() override;

    SvgSurface(const SvgSurface&) = delete;
    SvgSurface& operator=(const SvgSurface&) = delete;

    // Ends the document and returns it; the surface takes no operations after.
    QByteArray finish();

    void setBrushColor(Color color) override;
    void clear() override;
    void setPenColor(Color color) override;
    void setPenWidth(int width) override;
    void moveTo(std::int32_t x, std::int32_t y) override;
    void lineTo(std::int32_t x, std::int32_t y) override;

private:
    VectorSurface& surface();

    QSize size_;
    QBuffer buffer_;
    QSvgGenerator generator_;
    QPainter painter_;
    std::optional<VectorSurface> surface_;
};

}  // namespace plot
