#pragma once

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>

// Every entry below root by relative path: directories as "name/" with "<dir>", files with their
// content, anything else as "<special>". Links to directories are left out, as a copy leaves
// them out.
inline QMap<QString, QByteArray> treeSnapshot(const QString &root, bool withHidden)
{
    QDir::Filters filters = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System;
    if (withHidden)
        filters |= QDir::Hidden;
    QMap<QString, QByteArray> entries;
    QDirIterator it(root, filters);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString relative = QDir(root).relativeFilePath(info.filePath());
        if (info.isSymLink() && info.isDir())
            continue;
        if (info.isDir()) {
            entries.insert(relative + u'/', QByteArrayLiteral("<dir>"));
            const auto below = treeSnapshot(info.filePath(), withHidden);
            for (auto entry = below.cbegin(); entry != below.cend(); ++entry)
                entries.insert(relative + u'/' + entry.key(), entry.value());
            continue;
        }
        // Opening a pipe would wait for a writer.
        if (!info.isFile()) {
            entries.insert(relative, QByteArrayLiteral("<special>"));
            continue;
        }
        QFile file(info.filePath());
        entries.insert(relative, file.open(QIODevice::ReadOnly) ? file.readAll() : "<unreadable>");
    }
    return entries;
}
