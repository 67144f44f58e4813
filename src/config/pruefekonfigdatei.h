#pragma once

#include "common/edition.h"
#include "config/cipher.h"
#include "config/konfiginhalt.h"

#include <QString>

#include <variant>

// The reader of the workstation configuration file, without anything it changes: it reads the
// file, takes it apart and compares it, and decides which edition a file sets up. Applying a file
// to a workstation builds on it.

// Every result is one of these texts; the messages are shown to the user as they stand.
namespace KonfigErgebnis {
inline const QString kOK = QStringLiteral("OK");
inline const QString kErr = QStringLiteral("Err");
inline const QString kClientKomplett = QStringLiteral("ClientKomplett");
inline const QString kBasisdatenFehlenNoch = QStringLiteral("BasisdatenFehlenNoch");
inline const QString kOldVersion = QStringLiteral("OldVersion");
inline const QString kSqlServer =
    QStringLiteral("Bitte überprüfen Sie die Verbindung zum Microsoft SQL-Server.");
inline const QString kUngueltig = QStringLiteral("Die Konfigurationsdatei ist ungültig.");
inline const QString kUngueltigOderBeschaedigt =
    QStringLiteral("Die Konfigurationsdatei 'KTClient.cfg' ist ungültig oder beschädigt.");
inline const QString kBeschaedigt =
    QStringLiteral("Die Konfigurationsdatei 'KTClient.cfg' ist beschädigt.");

// The message for a file that does not exist; it names the folder it was looked for in, which is
// path with every "KTClient.cfg" removed.
QString fehlt(const QString &path);
} // namespace KonfigErgebnis

// The values of a configuration file. A field whose delimiters are missing holds "~wrong~", for
// the SQL fields unscrambled like any other text.
struct KonfigWerte
{
    QChar edition; // the fourth character, the edition digit of a sound file
    QString dataDir;
    QString server;
    QString login; // "~.~" in a Small-Business file
    QString password;
};

using KonfigLesung = std::variant<KonfigWerte, QString>;

// The values of the content of a configuration file, or the result text that ends the reading:
// the content lacks the frame of the format, or a field cannot be unscrambled.
KonfigLesung werteKonfigAus(const QString &inhalt, const CipherKey &fileKey);

// The same for the file at path; a missing file ends it with the missing-file message.
KonfigLesung leseKonfigDatei(const QString &path, const CipherKey &fileKey);

// "OK" when the values are those expected, else "Err". The login counts without "~.~"; the edition
// is not compared. All comparisons are exact.
QString vergleicheKonfig(const KonfigWerte &werte, const KonfigDaten &erwartet);

// The read-back of a file just written (verify mode): "OK", "Err", or the text that ended the
// reading.
QString PruefeKonfigDatei(const QString &path, const KonfigDaten &erwartet,
                          const CipherKey &fileKey);

// The edition a file sets up: Small-Business for the digit "2" with the login "~.~",
// Professional for "3". Otherwise the result text: damaged when the edition is no digit,
// invalid for any other digit.
std::variant<Edition, QString> konfigEdition(const KonfigWerte &werte);
