#include "unattended/quietcommand.h"

#include "startup/startuprules.h"

#include <QStringList>

namespace {

// Words as Windows programs split their command line: blanks separate, double quotes keep blanks
// and are dropped.
QStringList words(QStringView text)
{
    QStringList result;
    QString word;
    bool quoted = false;
    bool inWord = false;
    for (const QChar c : text) {
        if (c == u'"') {
            quoted = !quoted;
            inWord = true;
        } else if (!quoted && (c == u' ' || c == u'\t')) {
            if (inWord)
                result.append(word);
            word.clear();
            inWord = false;
        } else {
            word.append(c);
            inWord = true;
        }
    }
    if (inWord)
        result.append(word);
    return result;
}

// The word in lower case with "/" as its prefix.
QString normalised(const QString &word)
{
    QString lower = word.toLower();
    if (lower.startsWith(u'-'))
        lower[0] = u'/';
    return lower;
}

} // namespace

QuietCommand parseQuietCommand(const QString &commandLine)
{
    QuietCommand command;
    bool quiet = false;
    bool usage = false;
    const QString logPrefix = QStringLiteral("/log=");
    for (const QString &word : words(QStringView(commandLine).mid(kShowFormSwitch.size()))) {
        const QString name = normalised(word);
        if (name == u"/quiet" || name == u"/silent")
            quiet = true;
        else if (name == u"/?")
            usage = true;
        else if (name == u"/personal")
            command.personal = true;
        else if (name == u"/testumgebung")
            command.testEnvironment = true;
        else if (name.startsWith(logPrefix) && name.size() > logPrefix.size())
            command.logPath = word.mid(logPrefix.size());
        else if (command.badWord.isEmpty())
            command.badWord = word;
    }
    if (usage) {
        command.mode = QuietCommand::Mode::Usage;
        return command;
    }
    // The wizard has always ignored what follows the switch; only its log goes where "/log="
    // says.
    if (!quiet) {
        QuietCommand form;
        form.logPath = command.logPath;
        return form;
    }
    if (command.testEnvironment && !command.personal && command.badWord.isEmpty())
        command.badWord = QStringLiteral("/testumgebung");
    command.mode = command.badWord.isEmpty() ? QuietCommand::Mode::Quiet : QuietCommand::Mode::Bad;
    return command;
}

QString quietUsage(const QString &badWord)
{
    QString text;
    if (!badWord.isEmpty())
        text = QStringLiteral("Unbekannte oder unpassende Angabe: ") + badWord +
               QStringLiteral("\r\r");
    return text +
           QStringLiteral(
               "Aufruf: InstAssist ~zeigeform /quiet [/log=\"Datei\"] [/personal [/testumgebung]]"
               "\r\r"
               "/quiet, /silent   richtet ohne Fenster einen weiteren Arbeitsplatz nach "
               "KTClient.cfg im Kontora-Verzeichnis ein\r"
               "/log=\"Datei\"      Protokolldatei (Vorgabe: InstAssist.log im Temp-Ordner); "
               "Meldungen auch auf die Standardfehlerausgabe\r"
               "/personal         richtet statt dessen die Einzelplatzversion ein\r"
               "/testumgebung     mit /personal: neben einer Vorgängerversion eine "
               "Testumgebung einrichten (sonst: Ende ohne Änderung)\r"
               "/?                diese Hilfe\r\r"
               "Rückgabewert 0 nur bei vollständiger Einrichtung; die übrigen Werte stehen in "
               "der Dokumentation.");
}
