#pragma once

#include <QColor>

// Colour values as the form's callers give them: one integer with red in the low byte, green in
// the next and blue in the third (192 is dark red, 32768 is green).
namespace Controls {

constexpr QRgb fromColorValue(quint32 value)
{
    return qRgb(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// The colour value of a failure shown on the progress page.
constexpr quint32 darkRed = 192;

} // namespace Controls
