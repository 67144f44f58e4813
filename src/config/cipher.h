#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

// The character scrambler for the SQL Server fields of the workstation configuration file and
// the SQL values stored by the server set-up. An obfuscation, not encryption: each character is
// shifted by a key value that depends only on the key and the position.

// Start value K and the nine coefficients A0..A8 that drive the key schedule.
struct CipherKey
{
    qint16 k = 1;
    std::array<qint16, 9> a{};

    friend bool operator==(const CipherKey &, const CipherKey &) = default;
};

// Both return nothing when the call fails: a 16-bit overflow, an output code outside 0..255 or a
// text longer than 32767 characters. Texts are taken and given as Windows-1252.
std::optional<QString> CodiereText(const QString &text, const CipherKey &key);
std::optional<QString> DecodiereText(const QString &text, const CipherKey &key);

// The same on the Windows-1252 bytes themselves.
std::optional<QByteArray> scrambleBytes(const QByteArray &bytes, const CipherKey &key);
std::optional<QByteArray> unscrambleBytes(const QByteArray &bytes, const CipherKey &key);
