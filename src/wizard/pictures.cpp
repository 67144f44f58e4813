/*
 * Draws the wizard's pictures and icons with QPainter rather than loading images. Each picture is
 * painted into a unit square: the painter is scaled by the size in pixels, so every coordinate
 * lies between 0 and 1 and line widths are fractions of the picture. picture() composes monitors,
 * a cable or a drum from the two helpers according to Kind. backIcon paints an arrow on a ball at
 * 16 and 32 pixels, and windowIcon reuses the workstation picture.
 */
#include "wizard/pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace Pictures {

namespace {

const QColor kFrame(0x3b, 0x5b, 0x85);
const QColor kScreenTop(0x8f, 0xc3, 0xf2);
const QColor kScreenBottom(0x2f, 0x74, 0xc0);
const QColor kCase(0xe8, 0xee, 0xf5);
const QColor kCable(0x6d, 0x86, 0xa6);

// A monitor on its stand in the box (unit coordinates of the picture).
void drawMonitor(QPainter &p, const QRectF &box)
{
    // The screen takes the top 72 % of the box. The neck runs from 72 % to 84 %, and the foot from
    // 88 % to the bottom, so a gap of 4 % is left between them.
    const QRectF screen(box.x(), box.y(), box.width(), box.height() * 0.72);
    p.setPen(QPen(kFrame, 0.03));
    p.setBrush(kCase);
    p.drawRoundedRect(screen, 0.04, 0.04);
    QLinearGradient glass(screen.topLeft(), screen.bottomLeft());
    glass.setColorAt(0, kScreenTop);
    glass.setColorAt(1, kScreenBottom);
    p.setPen(Qt::NoPen);
    p.setBrush(glass);
    // The glass is inset by 9 % of the box width on every side. For the workstation box, which is
    // 0.84 wide, that is about 0.076 of the picture.
    const qreal inset = box.width() * 0.09;
    p.drawRect(screen.adjusted(inset, inset, -inset, -inset));
    p.setPen(QPen(kFrame, 0.03));
    p.setBrush(kCase);
    const qreal neck = box.width() * 0.16;
    p.drawRect(QRectF(screen.center().x() - neck / 2, screen.bottom(), neck, box.height() * 0.12));
    p.drawRoundedRect(QRectF(box.x() + box.width() * 0.2, box.bottom() - box.height() * 0.12,
                             box.width() * 0.6, box.height() * 0.12),
                      0.02, 0.02);
}

// A database drum in the box.
void drawServer(QPainter &p, const QRectF &box)
{
    // lid is the height of the top and bottom ellipses. The side lines stop half a lid from the
    // edges, so they meet the ellipses at their widest points.
    const qreal lid = box.height() * 0.22;
    QLinearGradient body(box.topLeft(), box.topRight());
    body.setColorAt(0, kScreenBottom);
    body.setColorAt(0.5, kScreenTop);
    body.setColorAt(1, kScreenBottom);
    QPainterPath drum;
    drum.moveTo(box.left(), box.top() + lid / 2);
    drum.lineTo(box.left(), box.bottom() - lid / 2);
    // Qt measures these angles counterclockwise from the right. The bottom arc therefore runs from
    // the left point through the lowest point to the right, and the arc below returns over the
    // top.
    drum.arcTo(QRectF(box.left(), box.bottom() - lid, box.width(), lid), 180, 180);
    drum.lineTo(box.right(), box.top() + lid / 2);
    drum.arcTo(QRectF(box.left(), box.top(), box.width(), lid), 0, 180);
    p.setPen(QPen(kFrame, 0.03));
    p.setBrush(body);
    p.drawPath(drum);
    p.setBrush(kCase);
    // The top ellipse, filled with the case color over the gradient, forms the visible lid.
    p.drawEllipse(QRectF(box.left(), box.top(), box.width(), lid));
    p.setBrush(Qt::NoBrush);
    // drawArc takes sixteenths of a degree, hence 180 * 16. Each band is the lower half of an
    // ellipse centred at 40 % or 65 % of the drum's height.
    for (qreal band : {0.4, 0.65})
        p.drawArc(QRectF(box.left(), box.top() + box.height() * band - lid / 2, box.width(), lid),
                  180 * 16, 180 * 16);
}

} // namespace

QPixmap picture(Kind kind, int size, qreal devicePixelRatio)
{
    // The pixmap holds size × devicePixelRatio device pixels. With the ratio set, the painter
    // works in logical pixels, so scale(size) still maps the unit square onto the whole picture.
    // For example, size 32 at ratio 2 gives a 64×64 pixmap.
    QPixmap pixmap(QSize(size, size) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Pen widths are set after the scaling, so a width of 0.03 is 3 % of the picture.
    p.scale(size, size);
    switch (kind) {
    case Kind::Workstation:
        drawMonitor(p, QRectF(0.08, 0.12, 0.84, 0.76));
        break;
    case Kind::Network:
        // The cable drops from 0.62 to 0.92 under each monitor, just below their boxes, which end
        // at 0.58.
        p.setPen(QPen(kCable, 0.04));
        p.drawPolyline(QPolygonF{QPointF(0.25, 0.62), QPointF(0.25, 0.92), QPointF(0.75, 0.92),
                                 QPointF(0.75, 0.62)});
        drawMonitor(p, QRectF(0.02, 0.08, 0.46, 0.5));
        drawMonitor(p, QRectF(0.52, 0.08, 0.46, 0.5));
        break;
    case Kind::SmallOffice:
        // The monitors are drawn left, middle, right, so the middle one covers part of the left
        // and the right one covers part of the middle.
        drawMonitor(p, QRectF(0.0, 0.3, 0.4, 0.44));
        drawMonitor(p, QRectF(0.3, 0.1, 0.4, 0.44));
        drawMonitor(p, QRectF(0.6, 0.3, 0.4, 0.44));
        break;
    case Kind::Server:
        drawServer(p, QRectF(0.22, 0.06, 0.56, 0.88));
        break;
    }
    return pixmap;
}

QIcon backIcon()
{
    QIcon icon;
    for (const int size : {16, 32}) {
        // Each size gets its own pixmap at ratio 1, so QIcon can pick the closer size.
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(size, size);
        QLinearGradient ball(0, 0, 0, 1);
        ball.setColorAt(0, QColor(0x7c, 0xc5, 0x5c));
        ball.setColorAt(1, QColor(0x2e, 0x8b, 0x2e));
        p.setPen(QPen(QColor(0x23, 0x6b, 0x23), 0.06));
        p.setBrush(ball);
        p.drawEllipse(QRectF(0.05, 0.05, 0.9, 0.9));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF{QPointF(0.22, 0.5), QPointF(0.5, 0.24), QPointF(0.5, 0.4),
                                QPointF(0.76, 0.4), QPointF(0.76, 0.6), QPointF(0.5, 0.6),
                                QPointF(0.5, 0.76)});
        // The painter is ended before the pixmap is added to the icon.
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

QIcon windowIcon()
{
    // One workstation picture, 32 pixels at ratio 1.
    return QIcon(picture(Kind::Workstation, 32, 1.0));
}

} // namespace Pictures
