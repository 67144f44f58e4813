#include "wizard/controls/pushbutton.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace {

constexpr int kFocusWidth = 2;

} // namespace

PushButton::PushButton(const QString &caption, QWidget *parent)
    : QPushButton(caption, parent)
{
    setAutoDefault(false);
}

void PushButton::setPageDefault(bool pageDefault)
{
    m_pageDefault = pageDefault;
    setDefault(m_pageDefault && isEnabled());
}

void PushButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange)
        setDefault(m_pageDefault && isEnabled());
    QPushButton::changeEvent(event);
}

void PushButton::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !event->isAutoRepeat() &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

// A frame on the button's edge in the highlight colour, once the keyboard has moved the focus
// (as Windows shows focus cues): the style's own dotted frame alone sits inside the button,
// where a picture-only button has no room for it.
void PushButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    QStyleOption option;
    option.initFrom(this);
    if (!(option.state & QStyle::State_HasFocus) ||
        !(option.state & QStyle::State_KeyboardFocusChange))
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::Highlight), kFocusWidth));
    painter.setBrush(Qt::NoBrush);
    const qreal half = kFocusWidth / 2.0;
    painter.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), 3, 3);
}
