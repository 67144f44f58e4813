#pragma once

#include "setup/copyprogress.h"
#include "setup/repaintpacer.h"

class Label;
class ProgressBar;

// Page 1 of the wizard as the display of the base-data copy: the status label reads
// "Schritt n von m" after every step. The copy does not return to the event loop, so label and
// bar are repainted at once - but together and no more often than the screen shows frames, so
// that drawing never slows the copy down, and always on the last step. The bar takes the count
// with each of those repaints and when the page is done: setting a progress bar's value costs
// more than a whole file step, and between two frames nobody can see it.
class ProgressPage : public CopyProgress
{
public:
    ProgressPage(ProgressBar *bar, Label *status);
    ~ProgressPage() override;
    ProgressPage(const ProgressPage &) = delete;
    ProgressPage &operator=(const ProgressPage &) = delete;

    void setMaximum(qint32 maximum) override;
    qint32 maximum() const override;
    void step(qint32 count) override;

private:
    void repaint();

    ProgressBar *m_bar;
    Label *m_status;
    RepaintPacer m_pacer;
    bool m_barUpdates;
    qint32 m_count = -1; // the last step's count, -1 before the first step
};
