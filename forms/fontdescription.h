#pragma once
// A stored font: face, size, weight, slant and character set.

#include <QFont>
#include <QString>

namespace forms {

struct FontDescription
{
    QString face;
    double pointSize = 8.25;
    int weight = 400; // 400 normal, 700 bold
    bool italic = false;
    int charset = 0;  // 204: Cyrillic
};

inline constexpr int cyrillicCharset = 204;

// The face drawn where the desktop has no "MS Sans Serif".
QString substituteSansFace();

// Faces that the desktop lacks are replaced by one that shows the character set.
QFont toQFont(const FontDescription &stored);

} // namespace forms
