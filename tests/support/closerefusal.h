#pragma once

// What the window says when it refuses to close while it is busy.

#include <QLabel>
#include <QWidget>

// The note that tells why the window did not close; empty while none shows.
inline QString closeRefusalNote(const QWidget &window)
{
    const auto *note = window.findChild<QLabel *>(QStringLiteral("lblBusy"));
    return note && note->isVisible() ? note->text() : QString();
}
