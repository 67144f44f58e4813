#pragma once

#include <QString>

class SetupView;
class SystemServices;
struct Global;

// The failure message of a Personal set-up that finds its data directory made already.
inline const QString kAlreadySetUp = QStringLiteral("Abbruch: Kontora wurde bereits eingerichtet!");

// The Personal edition's road: a data directory below the base folder of the system services,
// beside those of earlier versions, filled with the base data, without questions. Only an
// earlier version asks first, because the new one is then meant as a test environment.
//
// The new data directory is filled under a working name beside it and gets its own name only
// when it is complete, so that no failed or interrupted run leaves a directory that a later run
// takes for a finished set-up; of two runs at once, the second finds the first one's directory.
class PersonalSetup
{
public:
    PersonalSetup(SetupView &view, Global &state, const SystemServices &services);

    // Runs the road from the click on its link to the completion page, a failure on the
    // progress page, or the end of the assistant.
    void setUp();

private:
    bool earlierVersionRefused();
    void refuseExisting();
    // Fills a new directory under a working name and moves it into place; false after a
    // failure has been shown.
    bool setUpNewDirectory();

    SetupView &m_view;
    Global &m_state;
    const SystemServices &m_services;
};
