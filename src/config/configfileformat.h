#pragma once

#include <QByteArrayView>
#include <QLatin1StringView>
#include <QtGlobal>

// The fixed parts of the workstation configuration file KTClient.cfg, a single-byte Windows-1252
// file read by the product on every further workstation. Its content, without separators between
// the fields:
//
//   magic, edition digit, ";", data directory path, ";" CR, filler 1, delimiter 1, SQL Server
//   name, delimiter 2, SQL login, delimiter 3, filler 2, delimiter 4, SQL password, delimiter 5,
//   filler 3, delimiter 6
//
// followed by CR LF. The SQL fields are scrambled and may hold any byte but 0, so the reader finds
// them by searching for the delimiters. The bytes are given as escapes because they must not
// depend on the encoding of this source file.
namespace ConfigFileFormat {

// The file's name in the product directory and in the save dialog.
inline constexpr QLatin1StringView kDateiname("KTClient.cfg");

inline constexpr QByteArrayView kMagic("~#a");
inline constexpr QByteArrayView kTrenner(";");
inline constexpr QByteArrayView kPfadEnde(";\r");
inline constexpr QByteArrayView kBegrenzer1("0_dLl7=WZT");
inline constexpr QByteArrayView kBegrenzer2("sAsEehSc_uZ");
inline constexpr QByteArrayView kBegrenzer3("iP\xDC~U\xF6\xB4\xF6\xE4");
inline constexpr QByteArrayView kBegrenzer4("icy<H\xDC\xDEvP\xC4\xE4");
inline constexpr QByteArrayView kBegrenzer5("2#49~T9k@m-s");
inline constexpr QByteArrayView kBegrenzer6("Pz\xDC\xE4_");
inline constexpr QByteArrayView kZeilenende("\r\n");

// The count passed to ErzeugeFuelltext for each filler, one less than its length.
inline constexpr qint32 kFuelltext1 = 17;
inline constexpr qint32 kFuelltext2 = 9;
inline constexpr qint32 kFuelltext3 = 23;

// The login field of a Small-Business file, which has no SQL login.
inline constexpr QByteArrayView kKeinLogin("~.~");

// The largest file that can be valid: the fixed parts, and for the path and each SQL field the
// most a Windows path or a scrambled text can hold. The reader takes nothing larger.
inline constexpr qsizetype kLaengsterText = 32767;
inline constexpr qsizetype kFesteLaenge =
    kMagic.size() + 1 + kTrenner.size() + kPfadEnde.size() + kFuelltext1 + 1 + kBegrenzer1.size() +
    kBegrenzer2.size() + kBegrenzer3.size() + kFuelltext2 + 1 + kBegrenzer4.size() +
    kBegrenzer5.size() + kFuelltext3 + 1 + kBegrenzer6.size() + kZeilenende.size();
inline constexpr qsizetype kGroessteDatei = kFesteLaenge + 4 * kLaengsterText;

} // namespace ConfigFileFormat
