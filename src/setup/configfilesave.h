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
    enum class Outcome {
        Failed,     // the file could not be written or read back; the page stays
        BackToPage, // saved; the page that opened the configuration-file page shows
        Completed,  // saved; the completion page shows
    };

    ConfigFileSave(SetupView &view, Global &state);

    // Saves what the page holds into target, the path the user chose. returnPage is the page
    // that opened the configuration-file page, if any.
    Outcome save(const QString &target, const ConfigFileData &page, std::optional<Page> returnPage);

private:
    // The completion with the copy in the product directory, or the reminder to copy it by hand.
    void complete(const QByteArray &content);

    SetupView &m_view;
    Global &m_state;
};
