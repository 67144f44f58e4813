#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace Platform {

struct DirectoryEntry
{
    QString name;
    bool isDirectory = false;
};

// The entries of one directory that belong to a copied tree, in the order the file system gives
// them. Left out: "." and "..", hidden entries (a leading dot on Unix, the hidden or system
// attribute on Windows) and links to directories, which would lead out of the tree or round in
// a loop. Everything else that is not a directory, a link to a file included, is a file.
// Empty when the directory cannot be read.
std::optional<QList<DirectoryEntry>> listDirectory(const QString &directory);

} // namespace Platform
