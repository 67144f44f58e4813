#include "wizard/controls/markup.h"

#include <algorithm>

#include <QLinearGradient>
#include <QPainter>
#include <QXmlStreamReader>

namespace {

QPointF parsePoint(QStringView text)
{
    const auto parts = text.split(u',');
    if (parts.size() != 2)
        return {};
    return {parts[0].trimmed().toDouble(), parts[1].trimmed().toDouble()};
}

// XAML thickness: one value for all sides, two for horizontal and vertical, or four.
QMargins parseThickness(QStringView text)
{
    QList<int> v;
    for (const auto part : text.split(u','))
        v.append(qRound(part.trimmed().toDouble()));
    switch (v.size()) {
    case 1:
        return {v[0], v[0], v[0], v[0]};
    case 2:
        return {v[0], v[1], v[0], v[1]};
    case 4:
        return {v[0], v[1], v[2], v[3]};
    }
    return {};
}

Qt::Alignment parseVerticalAlignment(QStringView text)
{
    if (text == u"Center")
        return Qt::AlignVCenter;
    if (text == u"Bottom")
        return Qt::AlignBottom;
    return Qt::AlignTop;
}

void readBorder(const QXmlStreamAttributes &a, LabelMarkup &m)
{
    m.borderThickness = a.value(QLatin1String("BorderThickness")).toDouble();
    m.borderBrush = QColor(a.value(QLatin1String("BorderBrush")));
    if (a.hasAttribute(QLatin1String("Background")))
        m.background = QColor(a.value(QLatin1String("Background")));
}

void readTextBlock(const QXmlStreamAttributes &a, LabelMarkup &m)
{
    m.text = a.value(QLatin1String("Text")).toString();
    if (a.hasAttribute(QLatin1String("Foreground")))
        m.foreground = QColor(a.value(QLatin1String("Foreground")));
    m.bold = a.value(QLatin1String("FontWeight")) == u"Bold";
    m.fontSize = a.value(QLatin1String("FontSize")).toDouble();
    m.margin = parseThickness(a.value(QLatin1String("Margin")));
    m.verticalAlignment = parseVerticalAlignment(a.value(QLatin1String("VerticalAlignment")));
}

} // namespace

std::optional<LabelMarkup> LabelMarkup::parse(const QString &caption)
{
    if (!caption.startsWith(u'<'))
        return std::nullopt;
    LabelMarkup m;
    bool sawBorder = false;
    QXmlStreamReader xml(caption);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        const auto attributes = xml.attributes();
        if (name == u"Border") {
            sawBorder = true;
            readBorder(attributes, m);
        } else if (name == u"LinearGradientBrush") {
            m.hasGradient = true;
            m.gradientStart = parsePoint(attributes.value(QLatin1String("StartPoint")));
            m.gradientEnd = parsePoint(attributes.value(QLatin1String("EndPoint")));
        } else if (name == u"GradientStop") {
            m.gradientStops.append(
                QGradientStop(attributes.value(QLatin1String("Offset")).toDouble(),
                              QColor(attributes.value(QLatin1String("Color")))));
        } else if (name == u"TextBlock") {
            readTextBlock(attributes, m);
        }
    }
    if (xml.hasError() || !sawBorder)
        return std::nullopt;
    std::sort(m.gradientStops.begin(), m.gradientStops.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    return m;
}

QFont LabelMarkup::textFont(const QFont &base) const
{
    QFont font = base;
    if (fontSize > 0)
        font.setPixelSize(qRound(fontSize));
    font.setBold(bold);
    return font;
}

void LabelMarkup::paint(QPainter &painter, const QRectF &box, const QFont &base) const
{
    painter.save();
    // The border is drawn inside the box, as a WPF Border does.
    const qreal half = borderThickness / 2;
    const QRectF frame = box.adjusted(half, half, -half, -half);
    if (hasGradient) {
        QLinearGradient gradient(gradientStart, gradientEnd);
        gradient.setCoordinateMode(QGradient::ObjectMode);
        gradient.setStops(gradientStops);
        painter.fillRect(box, gradient);
    } else if (background.isValid()) {
        painter.fillRect(box, background);
    }
    if (borderThickness > 0 && borderBrush.isValid()) {
        painter.setPen(QPen(borderBrush, borderThickness));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(frame);
    }
    const QRectF textBox =
        box.adjusted(borderThickness + margin.left(), borderThickness + margin.top(),
                     -borderThickness - margin.right(), -borderThickness - margin.bottom());
    painter.setFont(textFont(base));
    painter.setPen(foreground);
    painter.drawText(textBox, int(Qt::AlignLeft | verticalAlignment | Qt::TextSingleLine), text);
    painter.restore();
}
