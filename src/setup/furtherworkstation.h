#pragma once

#include "common/edition.h"
#include "config/pruefekonfigdatei.h"

#include <QString>

#include <optional>

class SetupView;
struct Global;

// The road of a further workstation of an existing multi-user installation: the workstation
// configuration file in the product directory tells where the shared data directory lies and,
// for the Professional edition, how to reach the SQL Server. The road takes these over, checks
// the database they lead to and completes the workstation, copying the base data first where
// the data directory still lacks them.
class FurtherWorkstation
{
public:
    FurtherWorkstation(SetupView &view, Global &state);

    // Runs the road from the click on OK: to the completion page, to the base-data copy, or to a
    // message under "Fehler beim Registrierungsvorgang!", after which the page stays for another
    // try. Returns what the reader found (PruefeKonfigDatei), which a run without a window needs
    // to tell its outcome; the copy's end is shown on the view.
    ConfigFileStatus setUp();

    // Apply mode of the reader (PruefeKonfigDatei with "KeinVerify"): takes the data directory
    // and the SQL Server access data of the file at path into the module state, whatever comes
    // after; checks the database of the edition the file names, and stores the data directory
    // as KTPfad when the base data are there. Returns ClientComplete, BaseDataMissing, OldVersion
    // or a status with a message for the user. Nothing it changed is taken back.
    //
    // A data directory field that is no absolute path (the reader's placeholder of a damaged
    // field, an empty one) makes the file invalid or damaged. A shared data directory that is
    // missing or empty (a share not mounted) is not reachable: the road stops with
    // DataDirUnreachable before any check, so that a further workstation never makes or fills a
    // directory of its own. OldVersion also stands for a Jet database that is there but cannot
    // be opened; its check has told the user.
    ConfigFileStatus PruefeKonfigDatei(const QString &path);

    // The edition of the file, once it named one that can be set up.
    std::optional<Edition> edition() const { return m_edition; }

private:
    SetupView &m_view;
    Global &m_state;
    std::optional<Edition> m_edition;
};
