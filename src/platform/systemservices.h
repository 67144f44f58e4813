#pragma once

#include <QString>

// The desktop's system services that the form asks for: where the Personal edition keeps the
// data directories of all product versions side by side.
class SystemServices
{
public:
    // baseFolder: a folder that replaces the system's default (from the settings); may be empty.
    explicit SystemServices(const QString &baseFolder = {});

    // The base folder of the Personal edition, ending with a separator.
    QString personalBaseFolder() const;

private:
    QString m_baseFolder;
};
