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
inline constexpr QLatin1StringView kFileName("KTClient.cfg");

inline constexpr QByteArrayView kMagic("~#a");
inline constexpr QByteArrayView kSeparator(";");
inline constexpr QByteArrayView kPathEnd(";\r");
inline constexpr QByteArrayView kDelimiter1("0_dLl7=WZT");
inline constexpr QByteArrayView kDelimiter2("sAsEehSc_uZ");
inline constexpr QByteArrayView kDelimiter3("iP\xDC~U\xF6\xB4\xF6\xE4");
inline constexpr QByteArrayView kDelimiter4("icy<H\xDC\xDEvP\xC4\xE4");
inline constexpr QByteArrayView kDelimiter5("2#49~T9k@m-s");
inline constexpr QByteArrayView kDelimiter6("Pz\xDC\xE4_");
inline constexpr QByteArrayView kLineEnd("\r\n");

// The count passed to ErzeugeFuelltext for each filler, one less than its length.
inline constexpr qint32 kFiller1 = 17;
inline constexpr qint32 kFiller2 = 9;
inline constexpr qint32 kFiller3 = 23;

// The login field of a Small-Business file, which has no SQL login.
inline constexpr QByteArrayView kNoLogin("~.~");

// The largest file that can be valid: the fixed parts, and for the path and each SQL field the
// most a Windows path or a scrambled text can hold. The reader takes nothing larger.
inline constexpr qsizetype kLongestText = 32767;
inline constexpr qsizetype kFixedLength =
    kMagic.size() + 1 + kSeparator.size() + kPathEnd.size() + kFiller1 + 1 + kDelimiter1.size() +
    kDelimiter2.size() + kDelimiter3.size() + kFiller2 + 1 + kDelimiter4.size() +
    kDelimiter5.size() + kFiller3 + 1 + kDelimiter6.size() + kLineEnd.size();
inline constexpr qsizetype kLargestFile = kFixedLength + 4 * kLongestText;

} // namespace ConfigFileFormat
