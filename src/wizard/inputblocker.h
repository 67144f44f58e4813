#pragma once

#include <QObject>

class QWidget;

// Keeps a window from taking input while it shows long work that runs elsewhere: mouse, keyboard,
// wheel and touch input for the window and everything in it is dropped, not kept for later, so
// that no click made meanwhile starts another step afterwards. Painting, moving and timers go on.
// It is a child of the window it blocks while it lives.
class InputBlocker : public QObject
{
    Q_OBJECT

public:
    explicit InputBlocker(QWidget *window);
    ~InputBlocker() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
};
