// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QColor>
#include <QPolygonF>
#include <QSizeF>
#include <QString>

#include <vector>

// What an SVG document draws, read back with QXmlStreamReader: its lines and
// polylines with their stroke colours, its texts with their places, in the
// document's user units (every group's transform applied).
struct SvgContents {
    QString width, height;  // as the root element gives them: "116mm"
    QString title;
    struct Stroke {
        QColor color;
        QPolygonF points;
    };
    std::vector<Stroke> strokes;
    struct Text {
        QString text;
        QPointF at;  // the start of its baseline
    };
    std::vector<Text> texts;

    std::vector<QPolygonF> strokesOf(QColor color) const;
    QStringList textsOnly() const;
};

// Reads the document; an empty result when it is not well-formed SVG.
SvgContents readSvg(const QByteArray& document, QString* problem);
