#pragma once
// The runtime's conversions between numbers and texts.

#include <QString>
#include <QStringView>

#include <cstdint>

namespace forms {

// Reads the number at the start of a text (sign, digits, one "." and an
// exponent); whatever follows is ignored, and a text without one gives 0.
double numberFromText(QStringView text);

// Nearest integer, halves to the even neighbour.
double roundHalfEven(double value);

// Both raise the overflow error when the rounded value does not fit.
std::uint8_t toByte(double value);
std::int16_t toInteger(float value);

// 16-bit counter step; raises the overflow error past 32767.
std::int16_t incremented(std::int16_t value);

QString byteText(std::uint8_t value);
QString integerText(std::int16_t value);
// The shortest text that reads back as the same single, "." as the point, no exponent.
QString singleText(float value);

} // namespace forms
