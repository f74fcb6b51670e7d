#pragma once
// Stored places and sizes are in twips, at 15 twips a pixel.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace forms {

inline constexpr int twipsPerPixel = 15;

inline constexpr int pixels(int twips)
{
    return twips / twipsPerPixel;
}

inline QRect pixelRect(int left, int top, int width, int height)
{
    return QRect(pixels(left), pixels(top), pixels(width), pixels(height));
}

} // namespace forms
