// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "svg_reading.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTransform>
#include <QXmlStreamReader>

namespace {

// Reads an SVG document in one forward pass into flat lists of strokes and texts, kept in document
// order. readSvg holds a stack of groups: a g element pushes a copy of the enclosing entry with
// its own attributes set, and its end pops it. Lines, polylines and texts take their transform,
// and strokes their default colour, from the top of that stack. A transform that is not a matrix
// of six numbers is read as the identity.
QTransform transformOf(const QString& text)
{
    static const QRegularExpression matrix(QStringLiteral(R"(matrix\(([^)]*)\))"));
    const auto match = matrix.match(text);
    if (!match.hasMatch())
        return {};
    const QStringList v = match.captured(1).split(QRegularExpression(QStringLiteral("[ ,]+")), Qt::SkipEmptyParts);
    if (v.size() != 6)
        return {};
    // SVG's order a b c d e f is also QTransform's: matrix(2,0,0,2,10,5) takes the point (1,1) to
    // (12,7).
    return QTransform(v[0].toDouble(), v[1].toDouble(), v[2].toDouble(), v[3].toDouble(), v[4].toDouble(),
                      v[5].toDouble());
}

QPolygonF pointsOf(const QString& text)
{
    QPolygonF points;
    const QStringList numbers = text.split(QRegularExpression(QStringLiteral("[ ,]+")), Qt::SkipEmptyParts);
    // A number without a partner is dropped: "1,2 3,4 5" gives two points.
    for (qsizetype i = 0; i + 1 < numbers.size(); i += 2)
        points << QPointF(numbers[i].toDouble(), numbers[i + 1].toDouble());
    return points;
}

// What a g element hands to the shapes inside it. By default the transform is the identity and the
// colour is invalid.
struct Group {
    QTransform transform;
    QColor stroke;
};

}  // namespace

std::vector<QPolygonF> SvgContents::strokesOf(QColor color) const
{
    std::vector<QPolygonF> found;
    // QColor's equality also compares alpha and the colour model, so an HSV colour does not match
    // the same shade read as RGB.
    for (const Stroke& s : strokes)
        if (s.color == color)
            found.push_back(s.points);
    return found;
}

QStringList SvgContents::textsOnly() const
{
    QStringList list;
    for (const Text& t : texts)
        list << t.text;
    return list;
}

SvgContents readSvg(const QByteArray& document, QString* problem)
{
    SvgContents contents;
    QXmlStreamReader xml(document);
    // The bottom entry stands for the document outside any group. The size check before pop_back
    // keeps it there, so groups.back() is always valid.
    std::vector<Group> groups{{}};
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("g") && groups.size() > 1)
            groups.pop_back();
        if (!xml.isStartElement())
            continue;
        const auto attributes = xml.attributes();
        // A reference into the vector, which push_back may invalidate; the g branch therefore
        // copies it first and does not use it after the push.
        const Group& current = groups.back();
        const QString name = xml.name().toString();
        if (name == QLatin1String("svg")) {
            contents.width = attributes.value(QLatin1String("width")).toString();
            contents.height = attributes.value(QLatin1String("height")).toString();
        } else if (name == QLatin1String("title")) {
            // readElementText moves the reader past the end tag and raises an error on a child
            // element, which makes the whole result empty.
            contents.title = xml.readElementText();
        } else if (name == QLatin1String("g")) {
            Group group = current;
            if (attributes.hasAttribute(QLatin1String("transform")))
                group.transform = transformOf(attributes.value(QLatin1String("transform")).toString());
            if (attributes.hasAttribute(QLatin1String("stroke")))
                group.stroke = QColor(attributes.value(QLatin1String("stroke")).toString());
            groups.push_back(group);
        } else if (name == QLatin1String("polyline") || name == QLatin1String("line")) {
            QPolygonF points;
            if (name == QLatin1String("line"))
                points << QPointF(attributes.value(QLatin1String("x1")).toDouble(), attributes.value(QLatin1String("y1")).toDouble())
                       << QPointF(attributes.value(QLatin1String("x2")).toDouble(), attributes.value(QLatin1String("y2")).toDouble());
            else
                points = pointsOf(attributes.value(QLatin1String("points")).toString());
            // A shape's own stroke attribute wins over its group's.
            const QColor color = attributes.hasAttribute(QLatin1String("stroke"))
                                     ? QColor(attributes.value(QLatin1String("stroke")).toString())
                                     : current.stroke;
            contents.strokes.push_back({color, current.transform.map(points)});
        } else if (name == QLatin1String("text")) {
            const QPointF at(attributes.value(QLatin1String("x")).toDouble(), attributes.value(QLatin1String("y")).toDouble());
            contents.texts.push_back({xml.readElementText(), current.transform.map(at)});
        }
    }
    if (xml.hasError() && problem)
        *problem = xml.errorString();
    // An error anywhere discards what was read before it, so callers never get half a document.
    return xml.hasError() ? SvgContents{} : contents;
}
