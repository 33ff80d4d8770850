// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/axes.h"
#include "plot/curve.h"
#include "surface/qimage_surface.h"

#include <QImage>

#include <string>
#include <string_view>
#include <vector>

// A panel's plot drawn from scratch on a new bitmap: what the panel must show
// for these values, whatever it drew before.
inline QImage freshPlot(plot::Family family, QSize size, const std::string& scale,
                        const std::vector<std::string>& coefficients)
{
    plot::QImageSurface surface(size);
    plot::PlotState state;
    plot::drawAxes(state, surface, size.width(), size.height(), scale);
    const std::vector<std::string_view> texts(coefficients.begin(), coefficients.end());
    plot::traceCurve(state, surface, plot::functionPanel(family), texts);
    return surface.image().convertToFormat(QImage::Format_RGB32);  // as a panel's bitmap() gives it
}
