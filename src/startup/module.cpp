#include "startup/module.h"

#include "config/cipher.h"
#include "database/adoconnection.h"
#include "platform/dialoghandler.h"
#include "platform/registry.h"
#include "startup/global.h"
#include "startup/registryaccess.h"
#include "startup/startuprules.h"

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

Module::Module()
{
    resetGlobal();
    global().adoConn = std::make_unique<AdoConnection>();
}

Module::~Module()
{
    Platform::DialogHandler::instance().setPresenter(nullptr);
    resetGlobal();
}

void Module::setPresenter(std::unique_ptr<Platform::Presenter> presenter)
{
    Platform::DialogHandler::instance().setPresenter(std::move(presenter));
}

bool Module::start(const QString &commandLine, const QString &programFolder)
{
    Global &state = global();
    const SettingsFile settings = Settings::load(programFolder + QStringLiteral("/InstAssist.ini"));
    if (!settings.problems.isEmpty()) {
        // Going on with defaults in their place could write files that nobody can read.
        Platform::DialogHandler::instance().messageBox(
            QStringLiteral("settings.unreadable"), settings.problemMessage(),
            QStringLiteral("Einstellungen können nicht gelesen werden"),
            Platform::MsgStyle::Critical);
        return false;
    }
    state.settings = settings.settings;
    state.startedFromAdmin = isStartedFromAdministration(commandLine);
    state.productDir = productDirectoryFor(programFolder, QDir::separator());
    state.registry = std::make_unique<Registry>(state.settings.registryStore);
    readStoredSqlValues();
    return true;
}

void Module::release()
{
    Global &state = global();
    if (state.adoConn)
        state.adoConn->close();
    state.registry.reset();
    state.adoConn.reset();
}
