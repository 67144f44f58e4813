#pragma once

#include <QString>

#include <optional>

class SetupView;
struct Global;
enum class Edition : quint8;

// The SQL Server fields of page 6 or page 7, in the order of the controls.
struct SqlFields
{
    QString server;
    QString login;
    QString password;
    QString passwordRepeated;
};

// The Professional edition's road: the connection test of page 6, the OK button that makes and
// fills the shared data directory and moves on to page 7, and the test of page 7 that both
// multi-user editions use before a configuration file is made.
class ProfessionalSetup
{
public:
    ProfessionalSetup(SetupView &view, Global &state);

    // The connection test of page 6, and a hint to choose the shared data directory while none
    // is chosen. True when the connection passed.
    bool testConnection(SqlFields fields, const std::optional<QString> &dataDir);

    // The test link of page 7: the SQL Server (Professional) or the Jet database
    // (Small-Business), then the marker files of the shared data directory. Nothing when the
    // database check refused (its message has been shown); otherwise whether a configuration
    // file may now be made, after the message that says so or why not. dataDir is the
    // directory as page 7 shows it, which the messages quote.
    std::optional<bool> testConfiguration(Edition edition, SqlFields fields,
                                          const QString &dataDir);

    // The connection test, then makes the chosen shared data directory dataDir and fills it.
    // True when it was set up and page 7 is shown.
    bool setUp(SqlFields fields, const QString &dataDir);

private:
    // The SQL Server connection test on the fields (their server name upper-cased in place).
    bool checkSqlConnection(SqlFields &fields);

    SetupView &m_view;
    Global &m_state;
};
