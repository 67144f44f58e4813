#pragma once

#include <QtGlobal>

// The edition being set up. The values are those of the workstation configuration file; 1 was
// never used.
enum class Edition : quint8 {
    Personal = 0,
    SmallBusiness = 2,
    Professional = 3,
};
