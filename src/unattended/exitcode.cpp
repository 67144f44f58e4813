#include "unattended/exitcode.h"

QString exitCodeText(ExitCode code)
{
    switch (code) {
    case ExitCode::Complete:
        return QStringLiteral("Der Arbeitsplatz ist eingerichtet.");
    case ExitCode::SettingsUnusable:
        return QStringLiteral("Die Einstellungsdatei InstAssist.ini kann nicht verwendet werden.");
    case ExitCode::BadCommandLine:
        return QStringLiteral("Die Befehlszeile wurde nicht ausgeführt.");
    case ExitCode::ConfigFileMissing:
        return QStringLiteral("Die Konfigurationsdatei KTClient.cfg fehlt.");
    case ExitCode::ConfigFileInvalid:
        return QStringLiteral("Die Konfigurationsdatei KTClient.cfg ist ungültig oder beschädigt.");
    case ExitCode::SqlServerRefused:
        return QStringLiteral("Der SQL Server ist nicht erreichbar oder lehnt die Anmeldung ab.");
    case ExitCode::OldDatabaseFormat:
        return QStringLiteral("Die Datenbank hat ein älteres Format.");
    case ExitCode::BaseDataCopyFailed:
        return QStringLiteral("Die Basisdaten konnten nicht kopiert werden.");
    case ExitCode::RegistryNotWritten:
        return QStringLiteral("Das Datenverzeichnis konnte nicht in der Registry gespeichert "
                              "werden.");
    case ExitCode::TestEnvironmentRefused:
        return QStringLiteral("Eine Vorgängerversion ist vorhanden und /testumgebung fehlt; es "
                              "wurde nichts geändert.");
    case ExitCode::AlreadySetUp:
        return QStringLiteral("Kontora wurde bereits eingerichtet.");
    case ExitCode::DataDirectoryNotMade:
        return QStringLiteral("Das Datenverzeichnis kann nicht angelegt werden.");
    case ExitCode::LogNotWritable:
        return QStringLiteral("Die Protokolldatei kann nicht geschrieben werden.");
    case ExitCode::SharedDataUnreachable:
        return QStringLiteral("Das gemeinsame Datenverzeichnis oder seine Datenbank ist nicht "
                              "erreichbar; es wurde nichts geändert.");
    }
    return {};
}
