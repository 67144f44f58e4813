#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Windows-1252, the single-byte code page of the configuration file and of the scrambler's
// character codes. Fixed here rather than taken from the system so that every platform writes
// the same bytes.
namespace Windows1252 {

// One byte per UTF-16 code unit, so the length never changes; a character the code page lacks
// becomes "?".
QByteArray fromUnicode(QStringView text);

// The five bytes the code page leaves undefined come back as the control characters of the same
// value, as on Windows, so every byte survives a read and a write.
QString toUnicode(QByteArrayView bytes);

} // namespace Windows1252
