#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QLabel;
class QWidget;

// Keeps a window from taking input while it shows long work that runs elsewhere: mouse, keyboard,
// wheel and touch input for the window and everything in it is dropped, not kept for later, so
// that no click made meanwhile starts another step afterwards. Painting, moving and timers go on.
// A request to close the window is refused too, and the window then says why in a note at its
// lower left, clear of the buttons, until the work is done.
// It is a child of the window it blocks while it lives.
class InputBlocker : public QObject
{
    Q_OBJECT

public:
    InputBlocker(QWidget *window, QString closeRefusal);
    ~InputBlocker() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showCloseRefusal();

    QWidget *m_window;
    QString m_closeRefusal;
    QPointer<QLabel> m_note;
};
