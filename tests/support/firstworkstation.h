#pragma once

// The first workstation of a new multi-user installation, with or without the form: base data
// that bring a real Jet contact database and both marker files of a shared data directory.

#include "basedatainstallation.h"
#include "jetwriter.h"
#include "setup/inputcheck.h"
#include "testmodule.h"
#include "testpostgres.h"

#include <QStringList>

inline const QString kNoteMarker = QStringLiteral("Daten/User/0/Notes/000/Note.ini");

// Installation is BaseDataInstallation, or a class derived from it that starts the form.
template<class Installation> class FirstWorkstationOf : public Installation
{
public:
    FirstWorkstationOf()
    {
        // An installation that cannot be laid out ends the test program, as
        // ProductInstallation::write does.
        QString error;
        if (!writeJetDatabase(this->konfig() + QStringLiteral("/Daten/NewCont.fdb"),
                              {{218}, true, Settings::defaults().jetPassword}, &error))
            qFatal("Cannot write the template database: %s", qPrintable(error));
        this->write(this->konfig() + u'/' + kNoteMarker, "[Notes]");
    }

    // The settings with the PostgreSQL driver in the SQL Server driver's place; false when they
    // were not written.
    [[nodiscard]] bool useTestServer() const
    {
        return this->writeSettings(
            {}, "[Database]\nSqlServerDriver=" + TestPostgres::driver().toUtf8() + '\n');
    }

    // What a refusal case finds below the root beforehand: "dir:PATH" a folder, "file:PATH" a
    // file, anything else nothing. False when it could not be made.
    [[nodiscard]] bool prepareBelowRoot(const QString &prepare) const
    {
        const QString root = this->root() + u'/';
        if (prepare.startsWith(QStringLiteral("dir:")))
            return QDir().mkpath(root + prepare.mid(4));
        if (prepare.startsWith(QStringLiteral("file:")))
            this->write(root + prepare.mid(5), "no folder");
        return true;
    }

    // The module started from this workstation's program folder with the test server's driver.
    [[nodiscard]] bool startWithTestServer(TestModule &module) const
    {
        return useTestServer() && module.start(this->programFolder());
    }
};

// The Professional page's fields for the test server, the password typed twice.
inline SqlFields testServerFields()
{
    return {TestPostgres::server(), TestPostgres::login(), TestPostgres::password(),
            TestPostgres::password()};
}

// What a recording view holds after one database check.
inline const QStringList kDatabaseCheckCalls{QStringLiteral("databaseCheckStarted links"),
                                             QStringLiteral("databaseCheckFinished links")};

using FirstWorkstation = FirstWorkstationOf<BaseDataInstallation>;
