/*
 * Turns a stored font into a QFont. The face is checked against the families installed for its
 * character set, one known name has a substitute, and size, weight and slant are then carried
 * over.
 */
#include "fontdescription.h"

#include <QFontDatabase>
#include <QStringList>

namespace forms {

namespace {

QFontDatabase::WritingSystem writingSystem(int charset)
{
    return charset == cyrillicCharset ? QFontDatabase::Cyrillic : QFontDatabase::Latin;
}

bool shows(const QString &face, int charset)
{
    return QFontDatabase::families(writingSystem(charset)).contains(face);
}

QString resolvedFace(const QString &face, int charset)
{
    if (shows(face, charset))
        return face;
    // The substitute must show the character set too; otherwise the stored name stays.
    if (face == QLatin1String("MS Sans Serif") && shows(substituteSansFace(), charset))
        return substituteSansFace();
    // Other unknown faces are left to the desktop's font matching.
    return face;
}

QFont::Weight qtWeight(int weight)
{
    // 400 and 600 give Normal, 700 and 900 give Bold.
    return weight >= 700 ? QFont::Bold : QFont::Normal;
}

} // namespace

QString substituteSansFace()
{
    return QStringLiteral("Liberation Sans");
}

QFont toQFont(const FontDescription &stored)
{
    QFont font(resolvedFace(stored.face, stored.charset));
    font.setPointSizeF(stored.pointSize);
    font.setWeight(qtWeight(stored.weight));
    font.setItalic(stored.italic);
    return font;
}

} // namespace forms
