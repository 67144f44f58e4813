#pragma once

#include <QString>

#include <optional>

class SetupView;
struct Global;

// A new multi-user environment whose set-up has changed the disk but not reached its completion
// page: the shared data directory holds the base data, but this workstation's KTPfad does not
// lead there yet. The further-workstation road on this machine finishes it from the KTClient.cfg
// in the product directory, which the set-up wrote there.
struct UnfinishedSetup
{
    QString dataDir;           // the shared data directory that this run filled
    QString configFile;        // KTClient.cfg in the product directory
    bool configFileLeadsThere; // that file is there and names dataDir
};

// The set-up that this run would leave unfinished now, if any.
std::optional<UnfinishedSetup> unfinishedSetup(const Global &state);

// Whether the workstation configuration file at configFile is there, can be read and names
// dataDir (the same folder, however written) as its shared data directory.
bool configFileLeadsTo(const QString &configFile, const QString &dataDir, const Global &state);

// Where leaving an unfinished set-up goes.
enum class Leaving {
    Assistant, // the assistant ends: a close button, Escape, the window's close box
    FirstPage, // the back arrow
};

// Asks before an unfinished set-up is left (Ja / Nein, Nein the default), saying what has been
// set up and how to finish it later. True when leaving may go on: nothing is unfinished, or the
// answer was Ja, after which the log says what is left.
bool mayLeave(SetupView &view, const Global &state, Leaving leaving);

// The hint that follows the refusal of an existing shared data directory existing when it holds
// complete base data and the KTClient.cfg of the product directory leads there: an earlier
// set-up was left unfinished, and the further-workstation road finishes it. Empty otherwise.
QString unfinishedSetupHint(const Global &state, const QString &existing);
