#include "database/formatbuild.h"

#include "database/adoconnection.h"
#include "platform/dialoghandler.h"

#include <QLocale>

#include <cmath>

namespace {

// The leading part of text that reads as a decimal number: sign, digits, a decimal point and
// an exponent (E or D, as Basic writes it), with blanks, tabs and line feeds skipped anywhere.
QString leadingNumber(const QString &text)
{
    QString number;
    bool digits = false;
    bool point = false;
    qsizetype exponentAt = -1;
    bool exponentDigits = false;
    for (const QChar c : text) {
        if (c == u' ' || c == u'\t' || c == u'\n')
            continue;
        if (c.isDigit() && c.unicode() < 128) {
            (exponentAt < 0 ? digits : exponentDigits) = true;
            number += c;
        } else if ((c == u'+' || c == u'-') &&
                   (number.isEmpty() || number.size() == exponentAt + 1)) {
            number += c;
        } else if (c == u'.' && !point && exponentAt < 0) {
            point = true;
            number += c;
        } else if ((c == u'e' || c == u'E' || c == u'd' || c == u'D') && digits && exponentAt < 0) {
            exponentAt = number.size();
            number += u'e';
        } else {
            break;
        }
    }
    if (!digits)
        return {};
    if (exponentAt >= 0 && !exponentDigits)
        number.truncate(exponentAt);
    return number;
}

} // namespace

quint8 buildFromText(const QString &text)
{
    const QString number = leadingNumber(text);
    if (number.isEmpty())
        return 0;
    bool ok = false;
    // Halves go to the even neighbour, as Basic's conversions round: the default rounding mode,
    // which nothing in the program changes, does the same.
    const double value = std::nearbyint(QLocale::c().toDouble(number, &ok));
    if (!ok || !(value >= 0.0 && value <= 255.0))
        return 0;
    return quint8(value);
}

quint8 readFormatBuild(AdoConnection &connection)
{
    const std::optional<QVariant> value =
        connection.execute(QStringLiteral("SELECT Build FROM Konfig"));
    return value ? buildFromText(value->toString()) : 0;
}

BuildReading openAndReadBuild(AdoConnection &connection)
{
    BuildReading reading;
    reading.opened = connection.open();
    if (!reading.opened) {
        reading.error = connection.error();
        return reading;
    }
    reading.build = readFormatBuild(connection);
    reading.error = connection.error();
    connection.close();
    return reading;
}

bool isOldFormat(quint8 build)
{
    return build >= 100 && build <= 205;
}

QString describeBuild(quint8 build, const AdoError &readError)
{
    if (readError.number != 0)
        return QStringLiteral("Format-Build nicht lesbar, gilt als 0: ") + describeError(readError);
    return QStringLiteral("Format-Build ") + QString::number(build) +
           (isOldFormat(build) ? QStringLiteral(" (älteres Format)") : QString());
}

void showOldFormatMessage(const QString &id, const QString &title)
{
    const QString m = QString::number(KONTORA_MAJOR_VERSION);
    const QString text =
        QStringLiteral("Diese Kontora-Datenbank verwendet noch ein altes Format.\r"
                       "Bitte starten Sie den Migrationsassistenten, um die Datenbank zu "
                       "aktualisieren.\r\r"
                       "Den Assistenten erhalten Sie gemeinsam mit Ihrer Freischaltung zum "
                       "Update auf Kontora ") +
        m + QStringLiteral(".\r\r* Falls Sie Kontora ") + m +
        QStringLiteral(" zunächst nur testen möchten, installieren Sie bitte die "
                       "Einzelplatzversion. Bei späterem\rKauf der Vollversion werden Ihre "
                       "bisherigen Daten\rautomatisch migriert.");
    Platform::DialogHandler::instance().messageBox(id, text, title,
                                                   Platform::MsgStyle::Exclamation);
}
