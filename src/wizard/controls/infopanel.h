#pragma once

#include <QColor>
#include <QFrame>

// A framed information panel with one text along its top; it holds further controls below the
// text. The text colour marks failures (dark red) on the progress page.
class InfoPanel : public QFrame
{
    Q_OBJECT

public:
    explicit InfoPanel(const QString &text = {}, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    QColor textColor() const { return m_textColor; }
    // A colour value with red in the low byte (192 is dark red).
    void setTextColor(quint32 value);
    // Height of the text line; the panel's own controls start below it.
    int textHeight() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    QColor m_textColor;
};
