#pragma once

#include <QString>

// The shared-directory explanation of the Small-Business page up to its list of components; the
// Professional page shows it with a shorter list.
inline const QString kDataDirText = QStringLiteral(
    "Bitte geben Sie das gemeinsame Datenverzeichnis an, auf das alle Mitarbeiter Ihres "
    "Unternehmens\r\nLese- und Schreibzugriff haben. Dieses Verzeichnis sollte später nicht "
    "wieder verschoben werden \r\nund beinhaltet nach Ausführung dieses Assistenten alle zur "
    "Laufzeit von Kontora erforderlichen \r\nKomponenten (");
