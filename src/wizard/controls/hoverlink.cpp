#include "wizard/controls/hoverlink.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QtMath>

namespace {

// Room for the focus frame around the text.
constexpr int kPadding = 2;

const QColor kLinkColor(0x00, 0x66, 0xcc);
const QColor kHoverColor(0xe0, 0x6c, 0x00);

} // namespace

HoverLink::HoverLink(const QString &caption, QWidget *parent)
    : QAbstractButton(parent)
{
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setCaption(caption);
    connect(this, &QAbstractButton::clicked, this, [this] {
        raiseEvents(m_button == Qt::NoButton ? Qt::LeftButton : m_button, m_modifiers,
                    m_releasePosition);
        m_button = Qt::NoButton;
        m_modifiers = {};
        m_releasePosition = {};
    });
}

void HoverLink::setCaption(const QString &caption)
{
    m_caption = caption;
    setAccessibleName(caption);
    if (m_autoSize)
        fitToCaption();
    updateToolTip();
    updateGeometry();
    update();
}

void HoverLink::setAutoSize(bool on)
{
    m_autoSize = on;
    if (on)
        fitToCaption();
}

void HoverLink::fitToCaption()
{
    resize(qMin(sizeHint().width(), maximumWidth()), height() > 0 ? height() : sizeHint().height());
}

QRect HoverLink::textRect() const
{
    return rect().adjusted(kPadding, kPadding, -kPadding, -kPadding);
}

bool HoverLink::isElided() const
{
    return QFontMetricsF(font()).horizontalAdvance(m_caption) > textRect().width();
}

void HoverLink::updateToolTip()
{
    setToolTip(isElided() ? m_caption : QString());
}

void HoverLink::resizeEvent(QResizeEvent *event)
{
    QAbstractButton::resizeEvent(event);
    updateToolTip();
}

QSize HoverLink::sizeHint() const
{
    // Rounded up: with fractional glyph advances a width rounded down would cut the caption.
    const QFontMetricsF fm(font());
    return {qCeil(fm.horizontalAdvance(m_caption)) + 2 * kPadding,
            qCeil(fm.height()) + 2 * kPadding};
}

void HoverLink::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const bool hot = isEnabled() && underMouse();
    QFont f = font();
    f.setUnderline(isEnabled());
    painter.setFont(f);
    if (!isEnabled())
        painter.setPen(palette().color(QPalette::Disabled, QPalette::WindowText));
    else
        painter.setPen(hot ? kHoverColor : kLinkColor);
    const QRect area = textRect();
    const QString shown =
        painter.fontMetrics().elidedText(m_caption, Qt::ElideMiddle, area.width());
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void HoverLink::mouseReleaseEvent(QMouseEvent *event)
{
    m_button = event->button();
    m_modifiers = event->modifiers();
    m_releasePosition = event->position().toPoint();
    QAbstractButton::mouseReleaseEvent(event);
}

void HoverLink::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

bool HoverLink::event(QEvent *event)
{
    // The colour follows the mouse.
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave)
        update();
    // The hand promises a click; a disabled link shows the plain pointer.
    if (event->type() == QEvent::EnabledChange)
        setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (event->type() == QEvent::FontChange && m_autoSize)
        fitToCaption();
    return QAbstractButton::event(event);
}

void HoverLink::raiseEvents(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position)
{
    Q_EMIT MouseButton(button, shift, position.x(), position.y());
    Q_EMIT Click();
}
