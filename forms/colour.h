#pragma once
// Colours as the stored descriptions give them: 0x00BBGGRR, or 0x800000nn for a
// system colour that the desktop's palette decides.

#include <QColor>
#include <QRgb>

#include <cstdint>

namespace forms {

using Colour = std::uint32_t;

inline constexpr Colour systemActiveBorder = 0x8000000A;
inline constexpr Colour systemHighlight = 0x8000000D;
inline constexpr Colour systemButtonFace = 0x8000000F;
inline constexpr Colour systemWindowText = 0x80000012;
inline constexpr Colour systemInactiveCaptionText = 0x80000013;

inline constexpr bool isSystemColour(Colour colour)
{
    return (colour & 0x80000000u) != 0;
}

// The fast path for explicit colours, used per drawn point.
inline constexpr QRgb rgbOfExplicit(Colour colour)
{
    return qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

QColor toQColor(Colour colour);

} // namespace forms
