#include "wizard/inputblocker.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QWidget>

namespace {

bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

} // namespace

InputBlocker::InputBlocker(QWidget *window, QString closeRefusal)
    : QObject(window)
    , m_window(window)
    , m_closeRefusal(std::move(closeRefusal))
{
    QCoreApplication::instance()->installEventFilter(this);
}

InputBlocker::~InputBlocker()
{
    QCoreApplication::instance()->removeEventFilter(this);
    delete m_note;
}

// In the lower left corner of the window, where the pages keep no buttons, on the window's colour
// so that it reads on every page.
void InputBlocker::showCloseRefusal()
{
    if (!m_note) {
        m_note = new QLabel(m_closeRefusal, m_window);
        m_note->setObjectName(QStringLiteral("lblBusy"));
        m_note->setWordWrap(true);
        m_note->setAutoFillBackground(true);
        m_note->setMargin(2);
        m_note->setFrameShape(QFrame::StyledPanel);
        const int margin = 4;
        const int width = m_window->width() * 4 / 7;
        m_note->resize(width, m_note->heightForWidth(width));
        m_note->move(3 * margin, m_window->height() - m_note->height() - margin);
    }
    m_note->show();
    m_note->raise();
}

bool InputBlocker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Close) {
        event->ignore();
        showCloseRefusal();
        return true;
    }
    if (!isInput(event->type()) || !watched->isWidgetType())
        return false;
    const auto *widget = static_cast<QWidget *>(watched);
    return widget == m_window || m_window->isAncestorOf(widget);
}
