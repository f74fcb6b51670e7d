#include "conversions.h"

#include "floatstatus.h"
#include "runtimeerror.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace forms {

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Length of the run of digits starting at `from`.
qsizetype digitsAt(QStringView text, qsizetype from)
{
    qsizetype end = from;
    while (end < text.size() && isDigit(text[end]))
        ++end;
    return end - from;
}

bool isSign(QChar c)
{
    return c == u'+' || c == u'-';
}

} // namespace

double numberFromText(QStringView text)
{
    qsizetype start = 0;
    while (start < text.size() && (text[start] == u' ' || text[start] == u'\t'))
        ++start;

    qsizetype end = start;
    if (end < text.size() && isSign(text[end]))
        ++end;
    const qsizetype integerDigits = digitsAt(text, end);
    end += integerDigits;
    qsizetype fractionDigits = 0;
    if (end < text.size() && text[end] == u'.') {
        fractionDigits = digitsAt(text, end + 1);
        end += 1 + fractionDigits;
    }
    if (integerDigits + fractionDigits == 0)
        return 0.0;

    // An exponent counts only when digits follow it: "2e" is 2.
    if (end < text.size() && (text[end] == u'e' || text[end] == u'E')) {
        qsizetype exponent = end + 1;
        if (exponent < text.size() && isSign(text[exponent]))
            ++exponent;
        const qsizetype exponentDigits = digitsAt(text, exponent);
        if (exponentDigits > 0)
            end = exponent + exponentDigits;
    }

    // strtod rounds correctly and gives an infinity beyond the double range;
    // the overflow it signals then is the conversion's, not the caller's. The
    // C locale keeps "." the decimal point whatever the desktop's language.
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", nullptr);
    const std::string number = text.sliced(start, end - start).toString().toStdString();
    double value = 0;
    floatstatus::preserving([&] { value = strtod_l(number.c_str(), nullptr, cLocale); });
    return value;
}

double roundHalfEven(double value)
{
    // nearbyint follows the default rounding mode, which is to nearest, ties to even.
    return std::nearbyint(value);
}

std::uint8_t toByte(double value)
{
    const double rounded = roundHalfEven(value);
    if (!(rounded >= 0.0 && rounded <= 255.0))
        raiseOverflow();
    return static_cast<std::uint8_t>(rounded);
}

std::int16_t toInteger(float value)
{
    const double rounded = roundHalfEven(value);
    if (!(rounded >= std::numeric_limits<std::int16_t>::min()
          && rounded <= std::numeric_limits<std::int16_t>::max()))
        raiseOverflow();
    return static_cast<std::int16_t>(rounded);
}

std::int16_t incremented(std::int16_t value)
{
    if (value == std::numeric_limits<std::int16_t>::max())
        raiseOverflow();
    return static_cast<std::int16_t>(value + 1);
}

QString byteText(std::uint8_t value)
{
    return QString::number(value);
}

QString integerText(std::int16_t value)
{
    return QString::number(value);
}

QString singleText(float value)
{
    // Shortest round-trip digits in fixed notation; every single fits the buffer.
    char buffer[128];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

} // namespace forms
