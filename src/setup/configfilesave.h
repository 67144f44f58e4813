#pragma once

#include "config/konfiginhalt.h"
#include "setup/page.h"

#include <QString>

#include <optional>

class SetupView;
struct Global;

// The road of the save link of the configuration-file page: writes the workstation
// configuration file where the user chose, reads it back, reports the outcome and leads on,
// either back to the page that opened the configuration-file page or to the completion page
// with a copy of the file in the product directory.
class ConfigFileSave
{
public:
    enum class Ende {
        Fehlgeschlagen,  // the file could not be written or read back; the page stays
        ZurueckZurSeite, // saved; the page that opened the configuration-file page shows
        Abgeschlossen,   // saved; the completion page shows
    };

    ConfigFileSave(SetupView &view, Global &state);

    // Saves what the page holds into ziel, the path the user chose. rueckkehr is the page that
    // opened the configuration-file page, if any.
    Ende speichere(const QString &ziel, const KonfigDaten &seite, std::optional<Page> rueckkehr);

private:
    // The completion with the copy in the product directory, or the reminder to copy it by hand.
    void schliesseAb(const QByteArray &inhalt);

    SetupView &m_view;
    Global &m_state;
};
