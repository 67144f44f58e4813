#pragma once

#include <QElapsedTimer>

// Paces the repaints of a display that changes on every step of a long job: a repaint is due at
// most once per frame of the screen, so drawing never takes over from the job while the
// display still shows every frame's latest state.
class RepaintPacer
{
public:
    // refreshRate: frames per second of the screen the display is on.
    explicit RepaintPacer(double refreshRate);

    // True on the first call and then once a frame has passed since the last due repaint.
    bool isDue();

private:
    QElapsedTimer m_clock;
    qint64 m_frameNs;
    qint64 m_lastNs = 0;
};
