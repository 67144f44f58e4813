#pragma once

#include <QProgressBar>

// The toolkit's progress bar: a value and a maximum, and a full bar when the value has reached
// the maximum - also for a maximum of 0, where a plain QProgressBar would show a busy bar.
class ProgressBar : public QProgressBar
{
    Q_OBJECT

public:
    explicit ProgressBar(QWidget *parent = nullptr);

    qint32 value() const { return m_value; }
    void setValue(qint32 value);
    qint32 maximum() const { return m_maximum; }
    void setMaximum(qint32 maximum);

private:
    void updateBar();

    qint32 m_value = 0;
    qint32 m_maximum = 100;
};
