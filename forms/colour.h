#pragma once
// Colours as the stored descriptions give them: 0x00BBGGRR, or 0x800000nn for a
// system colour that the desktop's palette decides.

#include <QColor>
#include <QRgb>

#include <cstdint>

namespace forms {

using OleColour = std::uint32_t;

inline constexpr OleColour systemActiveBorder = 0x8000000A;
inline constexpr OleColour systemHighlight = 0x8000000D;
inline constexpr OleColour systemButtonFace = 0x8000000F;
inline constexpr OleColour systemWindowText = 0x80000012;
inline constexpr OleColour systemInactiveCaptionText = 0x80000013;

inline constexpr bool isSystemColour(OleColour colour)
{
    return (colour & 0x80000000u) != 0;
}

// The fast path for explicit colours, used per drawn point.
inline constexpr QRgb rgbOfExplicit(OleColour colour)
{
    return qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

QColor toQColor(OleColour colour);

} // namespace forms
