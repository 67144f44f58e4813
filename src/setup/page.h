#pragma once

#include <QtGlobal>

// The wizard's pages, by their number.
enum class Page : quint8 {
    EditionChoice = 0,      // single-user or multi-user
    Progress = 1,           // progress of a set-up, then its completion
    MultiUser = 2,          // further workstation or new multi-user environment
    FurtherWorkstation = 3, // further workstation from the configuration file
    NewMultiUser = 4,       // Small-Business or Professional
    SmallBusiness = 5,      // the shared data directory
    Professional = 6,       // SQL Server and the shared data directory
    ConfigFile = 7,         // the workstation configuration file
};

constexpr int kPageCount = 8;
