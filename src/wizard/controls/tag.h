#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

// The free text tag that every control of the form carries, for the form's own bookkeeping
// (the header template, the return page of the configuration-file page).
namespace Controls {

inline QString tag(const QObject *control)
{
    return control->property("tag").toString();
}

inline void setTag(QObject *control, const QString &text)
{
    control->setProperty("tag", text);
}

} // namespace Controls
