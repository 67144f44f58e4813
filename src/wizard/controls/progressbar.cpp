#include "wizard/controls/progressbar.h"

ProgressBar::ProgressBar(QWidget *parent)
    : QProgressBar(parent)
{
    setTextVisible(false);
    updateBar();
}

void ProgressBar::setValue(qint32 value)
{
    m_value = value;
    updateBar();
}

void ProgressBar::setMaximum(qint32 maximum)
{
    m_maximum = maximum;
    updateBar();
}

void ProgressBar::updateBar()
{
    if (m_maximum <= 0) {
        QProgressBar::setRange(0, 1);
        QProgressBar::setValue(m_value >= m_maximum ? 1 : 0);
        return;
    }
    QProgressBar::setRange(0, m_maximum);
    QProgressBar::setValue(qBound(0, m_value, m_maximum));
}
