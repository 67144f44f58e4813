#pragma once

#include "platform/dialoghandler.h"

// Puts the dialog handler into scripted mode for the lifetime of a test case and takes it out
// again, so no case leaks its answers into the next.
class ScriptedDialogs
{
public:
    ScriptedDialogs()
    {
        handler().reset();
        handler().setScripted(true);
    }
    ~ScriptedDialogs() { handler().reset(); }
    ScriptedDialogs(const ScriptedDialogs &) = delete;
    ScriptedDialogs &operator=(const ScriptedDialogs &) = delete;

    static Platform::DialogHandler &handler() { return Platform::DialogHandler::instance(); }
    const QList<Platform::Request> &requests() const { return handler().requests(); }
};
