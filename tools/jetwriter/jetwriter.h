#pragma once

#include <QList>
#include <QString>

#include <optional>

// What a generated Jet 4 database holds: the product's table Konfig with its one column Build,
// or no such table at all.
struct JetContent
{
    // Rows of Konfig.Build in order; an empty value is a null.
    QList<std::optional<qint32>> builds;
    // False leaves out the table Konfig: a valid database with only the system catalog.
    bool konfigTable = true;
    // Database password kept in the file's header; empty for none.
    QString password;
};

// Writes a Jet 4 (Access 2000) database file at path, replacing what is there. On failure the
// file is left as it was and error says why.
bool writeJetDatabase(const QString &path, const JetContent &content, QString *error);
