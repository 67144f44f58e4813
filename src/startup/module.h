#pragma once

#include <QString>

#include <memory>

namespace Platform {
class Presenter;
}

// The owner of the module's lifetime objects for one run of the assistant: the shared state of
// global() with its database connection (made first, before anything else happens), the
// settings and the registry access object, and the desktop behind the dialog handler. Main makes
// one before anything else; when it goes, everything it owns goes, and global() is fresh again.
class Module
{
public:
    Module();
    ~Module();
    Module(const Module &) = delete;
    Module &operator=(const Module &) = delete;

    // The desktop that answers the dialog handler's requests while the module lives.
    void setPresenter(std::unique_ptr<Platform::Presenter> presenter);

    // Fills the shared state from the command line, the settings beside the program and the
    // registry, and points the registry access object at the product's key. programFolder is
    // the folder the assistant runs from, with native separators. False, after a message that
    // names the setting and the file, when a value of the settings cannot be used: nothing has
    // been changed then, and the assistant must end.
    static bool start(const QString &commandLine, const QString &programFolder);

    // The clean-up when the form unloads: closes the database connection and releases it and the
    // registry access object; errors are ignored. Harmless when done already.
    static void release();
};
