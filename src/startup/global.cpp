#include "startup/global.h"

#include "database/adoconnection.h"
#include "platform/registry.h"

Global::Global() = default;
Global::~Global() = default;
Global::Global(Global &&) noexcept = default;
Global &Global::operator=(Global &&) noexcept = default;

Global &global()
{
    static Global state;
    return state;
}

void resetGlobal()
{
    global() = Global();
}
