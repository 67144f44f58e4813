#pragma once

#include <QRect>

// The form is designed in twips; Qt lays out in device-independent pixels. 15 twips make one
// pixel at the 96 dpi the design assumes, and Qt scales pixels for high-dpi screens itself.
namespace Twips {

constexpr int perPixel = 15;

constexpr int toPixels(int twips)
{
    return (twips >= 0 ? twips + perPixel / 2 : twips - perPixel / 2) / perPixel;
}

constexpr QRect rect(int left, int top, int width, int height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

} // namespace Twips
