/*
 * Turns a stored colour number into a Qt colour: a set top bit leads to a palette lookup, anything
 * else is unpacked channel by channel. The palette is read on every call, so a changed desktop
 * theme takes effect at the next one.
 */
#include "colour.h"

#include "runtimeerror.h"

#include <QGuiApplication>
#include <QPalette>

namespace forms {

namespace {

QColor systemColour(Colour colour)
{
    const QPalette palette = QGuiApplication::palette();
    switch (colour) {
    case systemActiveBorder:
        return palette.color(QPalette::Active, QPalette::Button);
    case systemHighlight:
        return palette.color(QPalette::Active, QPalette::Highlight);
    case systemButtonFace:
        return palette.color(QPalette::Active, QPalette::Window);
    case systemWindowText:
        return palette.color(QPalette::Active, QPalette::WindowText);
    case systemInactiveCaptionText:
        // A caption's text on an inactive window: the light face of an inactive window here.
        return palette.color(QPalette::Inactive, QPalette::Midlight);
    default:
        // Padded to eight hex digits, so 0x80000005 appears in full.
        raiseCallFailed(QStringLiteral("системный цвет 0x%1").arg(colour, 8, 16, QLatin1Char('0')));
    }
}

} // namespace

QColor toQColor(Colour colour)
{
    if (isSystemColour(colour))
        return systemColour(colour);
    // Red sits in the low byte: 0x000000FF becomes pure red.
    return QColor::fromRgb(rgbOfExplicit(colour));
}

} // namespace forms
