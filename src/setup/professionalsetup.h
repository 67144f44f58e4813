#pragma once

#include "setup/inputcheck.h"

#include <QString>

#include <optional>

class SetupView;
struct Global;

// The Professional edition's road: the connection test of page 6, and the OK button that makes
// and fills the shared data directory and moves on to page 7.
class ProfessionalSetup
{
public:
    ProfessionalSetup(SetupView &view, Global &state);

    // The connection test of page 6, and a hint to choose the shared data directory while none
    // is chosen. True when the connection passed.
    bool testConnection(SqlFields fields, const std::optional<QString> &dataDir);

    // The connection test, then makes the chosen shared data directory dataDir and fills it.
    // True when it was set up and page 7 is shown.
    bool setUp(SqlFields fields, const QString &dataDir);

private:
    SetupView &m_view;
    Global &m_state;
};
