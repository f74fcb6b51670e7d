/*
 * Overloads PrintTo in the global namespace, that of the Qt types themselves, because GoogleTest
 * finds a printer by argument-dependent lookup.
 */
#pragma once
// Lets GoogleTest print the Qt values that the tests compare, instead of their bytes.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <ostream>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QPoint &point, std::ostream *out)
{
    *out << '(' << point.x() << ", " << point.y() << ')';
}

inline void PrintTo(const QSize &size, std::ostream *out)
{
    *out << size.width() << " x " << size.height();
}

inline void PrintTo(const QRect &rect, std::ostream *out)
{
    *out << rect.x() << ", " << rect.y() << ", " << rect.width() << " x " << rect.height();
}

// HexArgb puts alpha first: opaque red prints as #ffff0000, and colours that differ only in alpha
// still read differently.
inline void PrintTo(const QColor &colour, std::ostream *out)
{
    *out << colour.name(QColor::HexArgb).toStdString();
}
