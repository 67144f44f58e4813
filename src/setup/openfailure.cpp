#include "setup/openfailure.h"

#include "platform/dialoghandler.h"

void reportNotOpened(DocumentKind kind, const QString &document)
{
    using namespace Platform;
    const bool folder = kind == DocumentKind::Folder;
    const QString text =
        folder ? QStringLiteral("Der Ordner\r\r%1\r\rkonnte nicht geöffnet werden. Bitte öffnen "
                                "Sie ihn im Dateimanager.")
               : QStringLiteral("Die Adresse\r\r%1\r\rkonnte nicht geöffnet werden. Bitte geben "
                                "Sie sie in Ihrem Webbrowser ein.");
    DialogHandler::instance().messageBox(
        folder ? QStringLiteral("oeffnen.ordner") : QStringLiteral("oeffnen.adresse"),
        text.arg(document), QStringLiteral("Öffnen nicht möglich"), MsgStyle::Exclamation);
}
