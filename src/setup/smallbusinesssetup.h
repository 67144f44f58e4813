#pragma once

#include <QString>

class SetupView;
struct Global;

// The Small-Business edition's road: a new shared data directory on the network, refused over
// or inside an existing installation, filled with the base data, then page 7 with the
// workstation configuration file.
class SmallBusinessSetup
{
public:
    SmallBusinessSetup(SetupView &view, Global &state);

    // Makes the chosen shared data directory dataDir and fills it. True when it was set up and
    // page 7 is shown.
    bool setUp(const QString &dataDir);

private:
    SetupView &m_view;
    Global &m_state;
};
