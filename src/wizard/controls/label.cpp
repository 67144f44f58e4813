#include "wizard/controls/label.h"

#include <QPainter>

Label::Label(const QString &caption, QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setCaption(caption);
}

void Label::setCaption(const QString &caption)
{
    m_caption = caption;
    m_markup = LabelMarkup::parse(caption);
    if (m_markup) {
        QLabel::setText(QString());
        setAccessibleName(m_markup->text);
        update();
    } else {
        QString shown = caption;
        shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        QLabel::setText(shown);
        setAccessibleName(QString());
    }
}

QString Label::displayText() const
{
    return m_markup ? m_markup->text : text();
}

QSize Label::sizeHint() const
{
    if (!m_markup)
        return QLabel::sizeHint();
    const QFontMetrics fm(m_markup->textFont(font()));
    const int frame = 2 * qCeil(m_markup->borderThickness);
    return {fm.horizontalAdvance(m_markup->text) + m_markup->margin.left() +
                m_markup->margin.right() + frame,
            fm.height() + m_markup->margin.top() + m_markup->margin.bottom() + frame};
}

void Label::paintEvent(QPaintEvent *event)
{
    if (!m_markup) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    m_markup->paint(painter, rect(), font());
}
