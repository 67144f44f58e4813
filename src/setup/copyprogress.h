#pragma once

#include <QString>

// What the base-data copy shows while it runs. The progress page implements it with its bar
// and status label; the copy sets the maximum after counting, reads it back to compare, and
// makes one step for every subdirectory and file it meets.
class CopyProgress
{
public:
    virtual ~CopyProgress() = default;

    virtual void setMaximum(qint32 maximum) = 0;
    virtual qint32 maximum() const = 0;
    // count: the number of subdirectories and files reached so far.
    virtual void step(qint32 count) = 0;
};

// The status text of a step: "Schritt 3 von 120".
QString stepCaption(qint32 count, qint32 maximum);
