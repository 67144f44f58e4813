#include "wizard/controls/infopanel.h"

#include "wizard/controls/vbcolor.h"

#include <QPainter>

namespace {

constexpr int kInset = 6;

const QColor kBackground(0xf4, 0xf8, 0xfd);
const QColor kBorder(0xa7, 0xc0, 0xde);

} // namespace

InfoPanel::InfoPanel(const QString &text, QWidget *parent)
    : QFrame(parent)
    , m_textColor(0x1e, 0x39, 0x5b)
{
    setText(text);
}

void InfoPanel::setText(const QString &text)
{
    m_text = text;
    setAccessibleName(text);
    update();
}

void InfoPanel::setTextColor(quint32 value)
{
    m_textColor = QColor(Controls::fromColorValue(value));
    update();
}

int InfoPanel::textHeight() const
{
    QFont bold = font();
    bold.setBold(true);
    return QFontMetrics(bold).height() + kInset;
}

void InfoPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(kBorder);
    painter.setBrush(kBackground);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(m_textColor);
    painter.drawText(rect().adjusted(kInset + 2, kInset - 2, -kInset, -kInset),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_text);
}
