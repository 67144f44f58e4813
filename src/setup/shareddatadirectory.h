#pragma once

#include <QString>

// Rules for the shared data directory of a multi-user installation, which every workstation
// reaches over the network and which is named after the product.

// The files by which a shared data directory is known: the first workstation's notes and the
// field layouts that its base data bring.
inline const QString kNotesMarker = QStringLiteral("Daten\\User\\0\\Notes\\000\\Note.ini");
inline const QString kBaseDataMarker = QStringLiteral("res\\Lay!Ticket!!Fields.fcd");

// The caption of a directory link after the folder choice: a chosen folder named after the
// product (exact letter case) is taken as it is; any other new choice gets the product-named
// subfolder; the unchanged caption (a cancelled choice) stays. Both end with a separator.
QString dataDirLinkCaption(const QString &chosen, const QString &caption);

// The shared data directory of an existing installation at or above path: a folder named after
// the product (any letter case) that holds "Daten". Searched on path with "/" taken as "\", and
// returned as written in path, up to and including the product name. Empty when there is none.
QString existingInstallation(const QString &path);

class SetupView;
struct Global;
enum class Edition : quint8;

// A message of the multi-user set-up under the title "Zu Ihrer Information!", brought to the
// foreground; icon is its message box style.
void showInformation(const QString &id, const QString &text, int icon);

// A message of the multi-user set-up that stops it before anything was changed (title
// "Konfigurationsabbruch!", a warning brought to the foreground).
void refuseConfiguration(const QString &id, const QString &text);

// The common end of both multi-user roads once their own checks have passed: a data directory
// inside the product's "Konfig" tree is refused; the shared data directory state.dataDir is
// made with every level, filled with the base data on the progress page, and page 7 follows
// with the data carried over, its configuration file written into the product directory. False when
// it stopped; its message has been shown. A directory made here stays after a failed copy, so that
// a second attempt is refused as existing.
bool setUpSharedDataDirectory(SetupView &view, Global &state, Edition edition);
