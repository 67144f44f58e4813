#include "app/startup.h"

#include "app/skin.h"
#include "platform/commandline.h"
#include "platform/desktoppresenter.h"
#include "platform/dialogfont.h"
#include "startup/global.h"
#include "startup/module.h"
#include "startup/startuprules.h"
#include "wizard/frmmdi.h"

#include <QApplication>
#include <QDir>

frmMDI *showAssistant(const QString &commandLine, const QString &programFolder)
{
    Module::start(commandLine, programFolder);
    loadSkin(global().productDir + QStringLiteral("Office2010.dll"),
             QStringLiteral("Office2010Blue.ini"));
    // Application-wide, so that every control and every dialog of the assistant has the font the
    // fixed geometry was made for; platform themes give some control classes fonts of their own,
    // which a font set on the form alone would not override.
    QApplication::setFont(Platform::dialogFont());

    auto *form = new frmMDI;
    form->show();
    return form;
}

int Main(int argc, char **argv)
{
    Module module;

    const QString commandLine = Platform::commandLine(argc, argv);
    if (!hasShowFormSwitch(commandLine))
        return 0;

    QApplication app(argc, argv);
    auto presenter = std::make_unique<Platform::DesktopPresenter>();
    Platform::DesktopPresenter &desktop = *presenter;
    module.setPresenter(std::move(presenter));

    desktop.setParentWindow(showAssistant(
        commandLine, QDir::toNativeSeparators(QCoreApplication::applicationDirPath())));
    return app.exec();
}
