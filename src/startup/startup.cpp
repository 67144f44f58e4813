#include "startup/startup.h"

#include "config/cipher.h"
#include "database/adoconnection.h"
#include "platform/commandline.h"
#include "platform/desktoppresenter.h"
#include "platform/dialoghandler.h"
#include "platform/registry.h"
#include "startup/global.h"
#include "startup/registryaccess.h"
#include "startup/skin.h"
#include "startup/startuprules.h"
#include "wizard/frmmdi.h"

#include <QApplication>
#include <QDir>

namespace {

// A stored value that is missing, not text, or does not unscramble leaves the field empty.
QString unscrambledValue(const QString &valueName)
{
    const QString stored = LeseRegistry(valueName).toString();
    return DecodiereText(stored, global().settings.startupKey).value_or(QString());
}

void readStoredSqlValues()
{
    const QString version = QString::number(kMajorVersion);
    Registry &registry = *global().registry;
    registry.setRootKey(Registry::RootKey::CurrentUser);
    registry.setKeyName(QStringLiteral("KTInst") + version);
    registry.setKeyPath(QStringLiteral("SOFTWARE\\KTInst") + version);
    global().storedSqlServer = unscrambledValue(QStringLiteral("SQLAdm_CS"));
    global().storedSqlLogin = unscrambledValue(QStringLiteral("SQLAdm_CU"));

    // Every later write goes to the product's own key.
    registry.setKeyName(QStringLiteral("Kontora") + version);
    registry.setKeyPath(QStringLiteral("SOFTWARE\\Norvell\\Kontora") + version);
}

} // namespace

frmMDI *showAssistant(const QString &commandLine, const QString &programFolder)
{
    Global &state = global();
    const SettingsFile settings = Settings::load(programFolder + QStringLiteral("/InstAssist.ini"));
    if (!settings.problems.isEmpty()) {
        // Going on with defaults in their place could write files that nobody can read.
        Platform::DialogHandler::instance().messageBox(
            QStringLiteral("settings.unreadable"), settings.problemMessage(),
            QStringLiteral("Einstellungen können nicht gelesen werden"),
            Platform::MsgStyle::Critical);
        return nullptr;
    }
    state.settings = settings.settings;
    state.startedFromAdmin = isStartedFromAdministration(commandLine);
    state.productDir = productDirectoryFor(programFolder, QDir::separator());

    state.registry = std::make_unique<Registry>(state.settings.registryStore);
    readStoredSqlValues();

    loadSkin(state.productDir + QStringLiteral("Office2010.dll"),
             QStringLiteral("Office2010Blue.ini"));

    auto *form = new frmMDI;
    form->show();
    return form;
}

int Main(int argc, char **argv)
{
    global().adoConn = std::make_unique<AdoConnection>();

    const QString commandLine = Platform::commandLine(argc, argv);
    if (!hasShowFormSwitch(commandLine))
        return 0;

    // The command line is the assistant's own: Qt gets only the program name, so that an
    // option of Qt's after the switch ("-platform", "-style") can neither change nor end it.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    auto presenter = std::make_unique<Platform::DesktopPresenter>();
    Platform::DesktopPresenter &desktop = *presenter;
    Platform::DialogHandler::instance().setPresenter(std::move(presenter));

    frmMDI *form = showAssistant(commandLine,
                                 QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
    if (!form)
        return 1;
    desktop.setParentWindow(form);
    return app.exec();
}
