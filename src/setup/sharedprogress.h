#pragma once

#include "setup/copyprogress.h"

#include <atomic>

// The progress of a copy that runs on another thread than its display: the copy writes it, the
// display reads it whenever it draws. Nothing of the copy waits for the display.
class SharedProgress : public CopyProgress
{
public:
    void setMaximum(qint32 maximum) override;
    qint32 maximum() const override;
    void step(qint32 count) override;

    // The last step's count, -1 before the first step.
    qint32 count() const;

private:
    std::atomic<qint32> m_maximum{0};
    std::atomic<qint32> m_count{-1};
};
