#pragma once

#include <QAbstractButton>

// A link label: drawn like a link, it changes colour under the mouse and raises its events when
// clicked, by mouse or by Space or Return when it has the focus. A disabled link ignores the
// mouse. With auto-size on, its width follows the caption up to the maximum width; a longer
// caption (a deep folder) is shortened in the middle and shown whole in the tool tip.
class HoverLink : public QAbstractButton
{
    Q_OBJECT

public:
    explicit HoverLink(const QString &caption = {}, QWidget *parent = nullptr);

    // The caption is shown as it is: an "&" in a folder name is no mnemonic.
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on);

    bool isElided() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

Q_SIGNALS:
    void Click();
    // Raised with the click: which button, the modifier keys and where, in pixels.
    void MouseButton(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;

private:
    void raiseEvents(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position);
    void fitToCaption();
    QRect textRect() const;
    void updateToolTip();

    QString m_caption;
    bool m_autoSize = false;
    QPoint m_releasePosition;
    Qt::MouseButton m_button = Qt::NoButton;
    Qt::KeyboardModifiers m_modifiers;
};
