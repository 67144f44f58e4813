#pragma once

#include <QColor>
#include <QFont>
#include <QGradientStops>
#include <QMargins>
#include <QPointF>
#include <QString>

#include <optional>

class QPainter;

// The small part of the label markup that the header bar uses: a Border with thickness and
// brush, a LinearGradientBrush background with its stops and its start and end points (relative
// to the box), and one TextBlock with text, colour, weight, size, margin and vertical alignment.
struct LabelMarkup
{
    qreal borderThickness = 0;
    QColor borderBrush;
    bool hasGradient = false;
    QPointF gradientStart{0, 0};
    QPointF gradientEnd{0, 1};
    QGradientStops gradientStops;
    QColor background;

    QString text;
    QColor foreground = Qt::black;
    bool bold = false;
    qreal fontSize = 0; // in pixels; 0 keeps the label's font size
    QMargins margin;
    Qt::Alignment verticalAlignment = Qt::AlignTop;

    // Nothing when the text is no markup of this kind.
    static std::optional<LabelMarkup> parse(const QString &caption);

    QFont textFont(const QFont &base) const;
    void paint(QPainter &painter, const QRectF &box, const QFont &base) const;
};
