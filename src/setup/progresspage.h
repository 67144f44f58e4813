#pragma once

#include "setup/copyprogress.h"
#include "setup/repaintpacer.h"

class Label;
class ProgressBar;

// Page 1 of the wizard as the display of the base-data copy: the bar follows every step and the
// status label reads "Schritt n von m" after every step. The copy does not return to the event
// loop, so both are repainted at once - but together and no more often than the screen shows
// frames, so that drawing never slows the copy down, and always on the last step. While the page
// is in use the bar does not repaint itself.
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
};
