#pragma once

#include <QObject>
#include <QTimer>

class Label;
class ProgressBar;
class SharedProgress;

// The progress page's display of a base-data copy that runs on another thread: once a
// frame of the screen it reads the copy's count and shows it as "Schritt n von m" and on the
// bar, so that the copy never waits for drawing and the display shows every frame's latest
// state. finish() shows the final count.
class ProgressDisplay : public QObject
{
public:
    ProgressDisplay(ProgressBar *bar, Label *status, const SharedProgress &progress);

    void finish();

private:
    void update();

    ProgressBar *m_bar;
    Label *m_status;
    const SharedProgress &m_progress;
    QTimer m_frames;
    qint32 m_shown = -1;
};
