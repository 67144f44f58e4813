// jetwrite: writes a Jet 4 database with the table Konfig for tests and the demo installation.
#include "jetwriter.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Writes a Jet 4 (.mdb) database whose table Konfig holds the given builds."));
    parser.addHelpOption();
    const QCommandLineOption password(QStringLiteral("password"),
                                      QStringLiteral("Database password kept in the header."),
                                      QStringLiteral("text"));
    const QCommandLineOption noTable(QStringLiteral("no-table"),
                                     QStringLiteral("Leave out the table Konfig."));
    parser.addOptions({password, noTable});
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("Database to write."));
    parser.addPositionalArgument(
        QStringLiteral("build"),
        QStringLiteral("Rows of Konfig.Build: whole numbers, or null; none for an empty table."),
        QStringLiteral("[build...]"));
    parser.process(app);

    QStringList arguments = parser.positionalArguments();
    if (arguments.isEmpty()) {
        err << parser.helpText();
        return 2;
    }
    JetContent content;
    const QString path = arguments.takeFirst();
    content.konfigTable = !parser.isSet(noTable);
    content.password = parser.value(password);
    // Each row's build: a whole number, or "null" for a row without one.
    for (const QString &argument : std::as_const(arguments)) {
        if (argument == QStringLiteral("null")) {
            content.builds.append(std::nullopt);
            continue;
        }
        bool ok = false;
        const qint32 build = argument.toInt(&ok);
        if (!ok) {
            err << "jetwrite: not a whole number or null: " << argument << "\n";
            return 2;
        }
        content.builds.append(build);
    }

    QString error;
    if (!writeJetDatabase(path, content, &error)) {
        err << "jetwrite: " << error << "\n";
        return 1;
    }
    return 0;
}
