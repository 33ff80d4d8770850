// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture.h"

#include <QPainter>

#include <cmath>
#include <stdexcept>

namespace formula_pictures {

namespace {

// Turns one formula into a black-on-white image. The picture's setter fills a Typesetter, the
// bounds of the resulting ink give the offset into the picture, and painting starts only once the
// shifted ink is known to fit. Placement and fit go by the visible part, while the image itself
// has the full size.
constexpr double kLeftMargin = 4;
constexpr double kMinimumMargin = 2;  // clear white round the ink, in pixels

}  // namespace

QImage renderFormulaPicture(const FormulaPicture& picture, const FontPair& fonts, double emSize)
{
    Typesetter formula(fonts, emSize);
    picture.set(formula);
    const QRectF ink = formula.ink().boundingRect();

    // Whole-pixel offsets keep the fraction bar on its pixel rows.
    const QPointF origin(std::round(kLeftMargin - ink.left()),
                         std::round((picture.visible.height() - ink.height()) / 2 - ink.top()));
    // Tested after rounding, which can shift the ink by up to half a pixel each way. With 191 x 32
    // showing, the ink must lie within x 2 to 189 and y 2 to 30.
    const QRectF clear = QRectF(QPointF(0, 0), QSizeF(picture.visible))
                             .adjusted(kMinimumMargin, kMinimumMargin, -kMinimumMargin,
                                       -kMinimumMargin);
    if (!clear.contains(ink.translated(origin)))
        throw std::runtime_error(QStringLiteral("%1: the formula needs %2 x %3 pixels, more than "
                                                "the %4 x %5 that show")
                                     .arg(QLatin1String(picture.name))
                                     .arg(std::ceil(ink.width()))
                                     .arg(std::ceil(ink.height()))
                                     .arg(picture.visible.width())
                                     .arg(picture.visible.height())
                                     .toStdString());

    QImage image(picture.size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The ink has its baseline at y = 0 and mostly negative y above it, so it must be moved before
    // filling.
    painter.translate(origin);
    painter.fillPath(formula.ink(), Qt::black);
    return image;
}

}  // namespace formula_pictures
