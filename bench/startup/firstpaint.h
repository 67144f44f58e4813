#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

// Ends the application's event loop as soon as the widget of the given name paints for the
// first time. Installed from a start-up function, so the program under test needs no hook.
class FirstPaintQuitter : public QObject
{
public:
    explicit FirstPaintQuitter(const QString &widgetName, QObject *parent)
        : QObject(parent)
        , m_name(widgetName)
    {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->objectName() == m_name)
            QCoreApplication::exit(0);
        return QObject::eventFilter(watched, event);
    }

private:
    QString m_name;
};

inline void installFirstPaintQuitter(const QString &widgetName)
{
    QCoreApplication *app = QCoreApplication::instance();
    app->installEventFilter(new FirstPaintQuitter(widgetName, app));
}
