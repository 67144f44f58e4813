#pragma once

// The module state and the dialog handler of one test case: fresh, with an unopened database
// connection and a scripted handler, while the case runs, and fresh again when it ends, so that
// no case leaks its state, its answers or its presenter into the next.

#include "platform/dialoghandler.h"
#include "startup/global.h"
#include "startup/module.h"

class TestModule
{
public:
    TestModule()
    {
        handler().reset();
        handler().setScripted(true);
    }
    // The module's own end then drops the presenter and the state.
    ~TestModule() { handler().reset(); }
    TestModule(const TestModule &) = delete;
    TestModule &operator=(const TestModule &) = delete;

    // What Main does before the window: the state from the command line, the settings beside
    // the program in programFolder (native separators) and the registry. False when the settings
    // cannot be used.
    [[nodiscard]] bool start(const QString &programFolder,
                             const QString &commandLine = QStringLiteral("~zeigeform"))
    {
        return Module::start(commandLine, programFolder);
    }

    static Platform::DialogHandler &handler() { return Platform::DialogHandler::instance(); }
    const QList<Platform::Request> &requests() const { return handler().requests(); }

private:
    Module m_module;
};
