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

    // The OK button of page 5 with the directory its link shows. True when the directory was
    // set up and page 7 is shown.
    bool cmdSBEdOK(const QString &chosenDirectory);

private:
    SetupView &m_view;
    Global &m_state;
};
