#pragma once

#include "platform/dialoghandler.h"

#include <QPointer>
#include <QWidget>

namespace Platform {

// The real desktop: Qt message boxes and file dialogs, the default handler for documents and
// addresses, and detached program starts.
class DesktopPresenter : public Presenter
{
public:
    // Dialogs are modal to the window given here once there is one.
    void setParentWindow(QWidget *window) { m_parent = window; }

    Answer messageBox(const Request &request) override;
    QString saveFileName(const Request &request) override;
    QString chooseFolder(const Request &request) override;
    bool openDocument(const Request &request) override;
    bool startProgram(const Request &request) override;

private:
    QPointer<QWidget> m_parent;
};

} // namespace Platform
