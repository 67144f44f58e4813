#pragma once

#include "setup/inputcheck.h"

#include <QString>

#include <optional>

class SetupView;
struct Global;
enum class Edition : quint8;

// The test link of the configuration-file page, which both multi-user editions use before a
// configuration file is made for their further workstations: the SQL Server (Professional) or
// the Jet database (Small-Business), then the marker files of the shared data directory.
class ConfigurationTest
{
public:
    ConfigurationTest(SetupView &view, Global &state);

    // Nothing when the database check refused (its message has been shown); otherwise whether a
    // configuration file may now be made, after the message that says so or why not. dataDir is
    // the directory as the page shows it, which the messages quote.
    std::optional<bool> run(Edition edition, SqlFields fields, const QString &dataDir);

private:
    SetupView &m_view;
    Global &m_state;
};
